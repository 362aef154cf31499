/*
 * Drives the audio manager with silent clips and reads back which clip each channel holds, at what
 * volume, and whether it plays. Tests call StartAudio to configure and start the manager, then
 * play, mute or fade. Effects take channels in order from index 0, which is why the tests can name
 * the channel to look at. Since a clip lasts one second, stepping 1.1 seconds outlasts those
 * already playing.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AudioConstants.h"
#include "game/core/audio/AudioControllerUI.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/PlayButtonSoundEffect.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/popups/PopUpBase.h"
#include "game/core/popups/PopUpManager.h"
#include "tests/game/startup/GameTest.h"

using namespace velmora;
using velmora_test::GameTest;

namespace {

// Every key is a second of silence, except "Missing", which has no sound.
class AudioTest : public GameTest {
protected:
    // The fields are filled in before the step because the manager starts in that frame and loads
    // from them. Whatever else its start depends on, such as the stored sound switch, a test must
    // set before calling this.
    AudioManager* StartAudio() {
        AudioManager* audio = AudioManager::Instance();
        audio->resourceLoader = [](const std::string& key) {
            return key == "Missing" ? nullptr : engine::AudioClip::Create(key, 44100, 1, 44100);
        };
        audio->effectCapacity = 15;
        audio->preloadEffectList = {"CoinCollect", "Countdown", "CountdownFinish", "FuelCollect"};
        audio->backgroundMusic = "MainMenuBackground";
        audio->buttonClickSound = "ButtonClick";
        audio->autoStartBgMusic = true;
        Step();
        return audio;
    }
    // A missing channel and a channel without a clip read the same, so callers need no null check.
    static std::string ClipOn(const engine::Ref<engine::AudioSource>& channel) {
        return channel && channel->clip ? channel->clip->name() : "";
    }
    // Counts the effect channels only; the music and the button sound have their own sources, so
    // this can be 0 while music plays.
    static int Playing(const AudioManager& audio) {
        int n = 0;
        for (const auto& channel : audio.audioEffectList) n += channel->isPlaying() ? 1 : 0;
        return n;
    }
};

TEST_F(AudioTest, StartPlaysTheMenuMusicAndLoadsTheEffectsWithoutPlayingThem) {
    AudioManager* audio = StartAudio();
    EXPECT_TRUE(audio->IsReady());
    EXPECT_EQ(audio->audioEffectList.size(), 15u);
    EXPECT_EQ(ClipOn(audio->bgMusic), "MainMenuBackground");
    EXPECT_TRUE(audio->bgMusic->isPlaying());
    EXPECT_TRUE(audio->bgMusic->loop);
    // Preloading puts the keys on the channels in list order: "FuelCollect" is the fourth, so it
    // sits at index 3.
    EXPECT_EQ(ClipOn(audio->audioEffectList[3]), "FuelCollect");
    EXPECT_EQ(ClipOn(audio->buttonEffect), "ButtonClick");
    EXPECT_EQ(Playing(*audio), 0);
}

TEST_F(AudioTest, EffectsStackOnTheChannelsAndOneTooManyIsDropped) {
    AudioManager* audio = StartAudio();
    audio->PlayAudioEffect("CoinCollect");
    audio->PlayAudioEffect("CoinCollect");
    EXPECT_EQ(audio->effectCounter, 2) << "the same key twice takes two channels";
    EXPECT_EQ(ClipOn(audio->audioEffectList[1]), "CoinCollect");
    // 2 + 13 = 15 fills every channel, so "Go" below finds none free. It must be dropped without
    // cutting off a sound that is playing.
    for (int i = 0; i < 13; ++i) audio->PlayAudioEffect("Woosh", 0.5f);
    EXPECT_EQ(audio->effectCounter, 15);
    audio->PlayAudioEffect("Go");
    EXPECT_EQ(audio->effectCounter, 15);
    EXPECT_EQ(Playing(*audio), 15);
    EXPECT_FLOAT_EQ(audio->audioEffectList[14]->volume, 0.5f);
    for (const auto& channel : audio->audioEffectList) EXPECT_NE(ClipOn(channel), "Go");

    audio->PlayAudioEffect("Missing");  // loads nothing, takes no channel
    StepSeconds(1.1);
    EXPECT_EQ(audio->effectCounter, 0) << "every channel is free once its clip has played";
    // Asked for again now that channels are free: while all 15 were taken, the counter could not
    // have shown whether a missing sound claims one.
    audio->PlayAudioEffect("Missing");
    EXPECT_EQ(audio->effectCounter, 0);
}

TEST_F(AudioTest, SoundOffTakesEveryClipOffAndSoundOnBringsTheMenuMusicBack) {
    AudioManager* audio = StartAudio();
    audio->PlayAudioEffect("CoinCollect");
    audio->MuteAudio(true);
    EXPECT_FALSE(audio->IsSoundEnabled());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_EQ(ClipOn(audio->bgMusic), "");
    EXPECT_EQ(ClipOn(audio->buttonEffect), "");
    for (const auto& channel : audio->audioEffectList) EXPECT_EQ(ClipOn(channel), "");
    // Requests made while muted must start nothing, neither an effect nor the music.
    audio->PlayAudioEffect("Go");
    audio->PlayBackgroundMusic("MainMenuBackground");
    EXPECT_EQ(Playing(*audio), 0);
    EXPECT_FALSE(audio->bgMusic->isPlaying());

    StepSeconds(1.1);
    // Switching the sound on has to load the clips again, as muting took them off, and restart the
    // music without a new request.
    audio->MuteAudio(false);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_TRUE(audio->bgMusic->isPlaying());
    EXPECT_EQ(ClipOn(audio->audioEffectList[0]), "CoinCollect");
    EXPECT_EQ(ClipOn(audio->buttonEffect), "ButtonClick");
}

TEST_F(AudioTest, ANewMusicFadeReplacesTheOneRunning) {
    AudioManager* audio = StartAudio();
    // Wait for the volume to settle at its menu level first, so that no earlier change mixes with
    // the fades measured below.
    ASSERT_TRUE(StepUntil([&] { return audio->bgMusic->volume == AudioManager::kMenuMusicVolume; }, 5));
    audio->SetBGMusicVolume(0.1f);
    // Both calls come in the same frame, so the second must replace the first before it has moved
    // the volume. Had the fade to 0.1 run at all, the lowest value seen over the 120 frames could
    // fall below 0.4.
    audio->SetBGMusicVolume(0.4f);
    float lowest = 1;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        lowest = std::min(lowest, audio->bgMusic->volume);
    }
    EXPECT_FLOAT_EQ(lowest, 0.4f) << "the fade to 0.1 never ran";

    audio->SetBGMusicVolume(0.1f);
    // Half-way check: after 30 frames the volume must still be above its target, which an
    // immediate change would fail.
    Step(30);
    EXPECT_GT(audio->bgMusic->volume, 0.1f) << "it fades, it does not jump";
    EXPECT_TRUE(StepUntil([&] { return audio->bgMusic->volume == 0.1f; }, 5));
}

TEST_F(AudioTest, AButtonClicksOnlyOnceTheAudioManagerIsReady) {
    auto* object = engine::GameObject::Create("Play");
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<PlayButtonSoundEffect>();
    Step();
    button->onClick.Invoke();
    // The click went by without a manager, and must not have created one.
    EXPECT_FALSE(AudioManager::IsManagerActive());

    // A manager that exists with a loaded click but has not started: not ready, so no click yet.
    AudioManager* audio = AudioManager::Instance();
    // Disabled before its first frame, the manager does not start during the steps below, though
    // its click sound is already in place by hand.
    audio->SetEnabled(false);
    audio->buttonEffect = audio->gameObject()->AddComponent<engine::AudioSource>();
    audio->buttonEffect->SetClip(engine::AudioClip::Create("ButtonClick", 44100, 1, 44100));
    Step(2);
    button->onClick.Invoke();
    EXPECT_FALSE(audio->buttonEffect->isPlaying()) << "hooked before the manager was ready";

    audio->SetEnabled(true);
    // Works on the same manager, now enabled, and lets it start; the extra step gives the button's
    // component a frame to notice that it is ready.
    StartAudio();
    Step();
    button->onClick.Invoke();
    EXPECT_TRUE(audio->buttonEffect->isPlaying());
}

TEST_F(AudioTest, TheStoredSoundSwitchHoldsFromTheStart) {
    DataManager::Instance();
    // The data manager gets its frame before the switch is changed, and the switch is changed
    // before the audio manager starts and reads it.
    Step();
    DataManager::Instance()->GetData<CommonData>()->isSoundEnabled = false;
    AudioManager* audio = StartAudio();
    EXPECT_FALSE(audio->IsSoundEnabled());
    EXPECT_EQ(ClipOn(audio->bgMusic), "");
    EXPECT_EQ(ClipOn(audio->audioEffectList[0]), "");
    audio->PlayAudioEffect("CoinCollect");
    EXPECT_EQ(Playing(*audio), 0);
}

TEST_F(AudioTest, AnEffectVolumeIsClampedAndMinusOneMeansTheEffectVolume) {
    AudioManager* audio = StartAudio();
    audio->effectVolume = 0.7f;
    // Exactly -1 stands for "use effectVolume", here 0.7; any other value is clamped to 0 .. 1, so
    // -0.3 gives 0 and 1.5 gives 1.
    const std::pair<float, float> cases[] = {{1.5f, 1.0f}, {-0.3f, 0.0f}, {0.25f, 0.25f}, {-1.0f, 0.7f}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        // No frame passes between the plays, so no channel is freed and case i lands on channel i.
        audio->PlayAudioEffect("Woosh", cases[i].first);
        EXPECT_FLOAT_EQ(audio->audioEffectList[i]->volume, cases[i].second) << cases[i].first;
    }
}

TEST_F(AudioTest, ClosingAPopUpPlaysTheManagersCloseSound) {
    AudioManager* audio = StartAudio();
    PopUpManager::Instance()->audioClosePopUp = "Woosh";
    auto* popUp = engine::GameObject::Create("SomePopUp")->AddComponent<PopUpBase>();
    Step();
    popUp->ClosePopUp();
    // Channel 0 held the preloaded "CoinCollect" until now, so finding "Woosh" there shows that
    // closing the pop-up played it.
    EXPECT_EQ(ClipOn(audio->audioEffectList[0]), "Woosh");
    EXPECT_TRUE(audio->audioEffectList[0]->isPlaying());
}

TEST_F(AudioTest, TheSoundSwitchStoresTheChoiceMutesAndShowsItsIcon) {
    DataManager::Instance();
    AudioManager* audio = StartAudio();
    auto* object = engine::GameObject::Create("Sound");
    auto* button = object->AddComponent<engine::Button>();
    auto* toggle = object->AddComponent<AudioControllerUI>();
    auto* on = engine::GameObject::Create("On")->AddComponent<engine::Image>();
    auto* off = engine::GameObject::Create("Off")->AddComponent<engine::Image>();
    toggle->onImage = on;
    toggle->offImage = off;
    Step(2);
    EXPECT_TRUE(toggle->isSoundActive);
    EXPECT_TRUE(on->gameObject()->activeSelf());
    EXPECT_FALSE(off->gameObject()->activeSelf());

    // One click has to do four things: store the choice, mute the manager, record the event and
    // swap the icons. The second click undoes the muting and records the opposite event.
    button->onClick.Invoke();
    EXPECT_FALSE(DataManager::Instance()->GetData<CommonData>()->isSoundEnabled);
    EXPECT_FALSE(audio->IsSoundEnabled());
    EXPECT_EQ(recorder->Count("ToggleAudio_False"), 1);
    EXPECT_FALSE(on->gameObject()->activeSelf());
    EXPECT_TRUE(off->gameObject()->activeSelf());
    button->onClick.Invoke();
    EXPECT_TRUE(audio->IsSoundEnabled());
    EXPECT_EQ(recorder->Count("ToggleAudio_True"), 1);
}

}  // namespace
