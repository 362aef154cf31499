/*
 * Plays music, effects and button clicks on audio sources that Start adds to the manager's object.
 * Requests pass through PlayMusic, which loads a clip only if the channel holds another one and
 * does nothing while sound is off. effectCounter works as a stack pointer: playing an effect
 * raises it, and a routine lowers it once the clip's length has passed. Music volume is changed by
 * a single fade routine.
 */
#include "game/core/audio/AudioManager.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"

#include <cmath>

namespace velmora {

std::shared_ptr<engine::AudioClip> AudioManager::LoadFromResources(const std::string& key) {
    return engine::Resources::Load<engine::AudioClip>("Audio/" + key);
}

void AudioManager::Start() {
    if (DataManager::IsManagerActive())
        if (auto common = DataManager::Instance()->GetData<CommonData>()) isSoundEnabled = common->isSoundEnabled;
    bgMusic = gameObject()->AddComponent<engine::AudioSource>();
    audioEffectList.clear();
    for (int i = 0; i < effectCapacity; ++i)
        audioEffectList.push_back(gameObject()->AddComponent<engine::AudioSource>());
    buttonEffect = gameObject()->AddComponent<engine::AudioSource>();
    // With sound off no clip is loaded here; MuteAudio(false) loads them later.
    if (isSoundEnabled) {
        PlayMusic(bgMusic.Get(), backgroundMusic, autoStartBgMusic);
        LoadSoundEffects(false);
    }
    bgMusic->SetLoop(true);
    SetBGMusicVolume(kMenuMusicVolume);
    // Comes last, because components waiting on IsReady use the channels made above.
    SetManagerReady();
}

void AudioManager::PlayMusic(engine::AudioSource* source, const std::string& audioKey, bool play) {
    if (!isSoundEnabled || !source) return;
    // A channel already holding this key keeps its clip, so asking for the current track again
    // does not restart it.
    if (!source->clip || source->clip->name() != audioKey)
        source->SetClip(resourceLoader ? resourceLoader(audioKey) : nullptr);
    if (play && source->clip && !source->isPlaying()) source->Play();
}

void AudioManager::PlayAudioEffect(const std::string& audioKey, float volume) {
    // With 20 channels the valid indices are 0 to 19; at 20 all are busy and the effect is
    // dropped.
    if (!isSoundEnabled || effectCounter < 0 || effectCounter >= int(audioEffectList.size())) return;
    engine::AudioSource* channel = audioEffectList.at(size_t(effectCounter)).Get();  // past the guard: loud
    PlayMusic(channel, audioKey, true);
    // A missing clip returns before the counter moves, so no channel is taken without a routine to
    // free it.
    if (!channel || !channel->clip) return;
    ++effectCounter;
    channel->SetVolume(volume == -1 ? effectVolume : volume);  // a channel keeps its volume within 0..1
    StartRoutine(FreeEffectChannelAfter(channel->clip->length()));
}

engine::Routine AudioManager::FreeEffectChannelAfter(double seconds) {
    co_await engine::Wait::Seconds(seconds);
    --effectCounter;
}

// The track is remembered even while sound is off: turning sound on plays the scene's track.
void AudioManager::PlayBackgroundMusic(const std::string& audioKey) {
    backgroundMusic = audioKey;
    if (isSoundEnabled) PlayMusic(bgMusic.Get(), audioKey, true);
}

void AudioManager::SetBGMusicVolume(float volume) {
    bgVolumeTarget = volume;
    // The old fade has to stop first, or two routines would pull the volume towards different
    // targets.
    StopRoutine(bgVolumeTunerRoutine);
    bgVolumeTunerRoutine = StartRoutine(TuneBackgroundVolume());
}

// The frame's real duration: the music settles while the game is paused too.
engine::Routine AudioManager::TuneBackgroundVolume() {
    while (engine::AudioSource* music = bgMusic.Get()) {
        float volume = music->volume;
        // Steps shrink with the remaining gap and would never quite arrive, so the last 0.05 is
        // jumped.
        if (std::fabs(volume - bgVolumeTarget) < 0.05f) {
            music->SetVolume(bgVolumeTarget);
            break;
        }
        // From 1.0 towards 0.4, a 0.1 second frame moves the volume by -0.06 to 0.94. The clamp
        // keeps a frame longer than a second from overshooting.
        music->SetVolume(volume +
                         (bgVolumeTarget - volume) * std::clamp(engine::Time::unscaledDeltaTime(), 0.0f, 1.0f));
        co_await engine::Wait::EndOfFrame();
    }
}

void AudioManager::StopMusic(engine::AudioSource* source) {
    if (source) source->Stop();
}

void AudioManager::TakeClipOff(engine::AudioSource* source) {
    if (source) source->SetClip(nullptr);
}

void AudioManager::MuteAudio(bool mute) {
    engine::AudioListener::SetVolume(mute ? 0.0f : 1.0f);
    // Set before the calls below, since PlayMusic returns at once while this is false.
    isSoundEnabled = !mute;
    if (mute) {
        TakeClipOff(bgMusic.Get());
        for (auto& channel : audioEffectList) TakeClipOff(channel.Get());
        TakeClipOff(buttonEffect.Get());
        return;
    }
    PlayMusic(bgMusic.Get(), backgroundMusic, true);
    LoadSoundEffects(false);
}

void AudioManager::LoadSoundEffects(bool play) {
    for (size_t i = 0; i < preloadEffectList.size(); ++i) {
        // Preloading starts above the busy channels: with effectCounter at 3, the second entry
        // goes to channel 4.
        size_t index = size_t(std::max(effectCounter, 0)) + i;
        if (index >= audioEffectList.size()) return;
        PlayMusic(audioEffectList[index].Get(), preloadEffectList[i], play);
    }
    PlayMusic(buttonEffect.Get(), buttonClickSound, false);
}

void AudioManager::LoadBGMusics(bool play) { PlayMusic(bgMusic.Get(), backgroundMusic, play); }

void AudioManager::PlayButtonClick() {
    // The sound switch is not asked here: muting takes the clip off, which already silences the
    // click.
    if (engine::AudioSource* click = buttonEffect.Get(); click && click->clip) click->Play();
}

}  // namespace velmora
