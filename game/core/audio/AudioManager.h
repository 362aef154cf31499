#pragma once
// One looping music channel, a fixed stack of effect channels and a button-click channel, all on the
// manager's object. Effects take the channel just above the busy ones; when all are busy an effect is
// dropped. The player's sound switch takes every clip off and puts the music back on.
#include "engine/core/Ref.h"
#include "game/core/SingletonComponent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace velmora {

class AudioManager : public SingletonComponent<AudioManager> {
public:
    using ClipLoader = std::function<std::shared_ptr<engine::AudioClip>(const std::string& key)>;
    static constexpr float kMenuMusicVolume = 0.4f;

    float effectVolume = 1;
    engine::Ref<engine::AudioSource> bgMusic;
    std::vector<engine::Ref<engine::AudioSource>> audioEffectList;
    engine::Ref<engine::AudioSource> buttonEffect;
    int effectCounter = 0;  // channels in use, and the next one to use
    float bgVolumeTarget = 0;
    engine::RoutineHandle bgVolumeTunerRoutine;
    bool isSoundEnabled = true;
    int effectCapacity = 20;
    std::vector<std::string> preloadEffectList;
    std::string backgroundMusic;  // the track playing, or to play when sound comes on
    std::string buttonClickSound;
    bool autoStartBgMusic = false;
    ClipLoader resourceLoader = LoadFromResources;  // "Audio/" + key; none if missing

    static std::shared_ptr<engine::AudioClip> LoadFromResources(const std::string& key);

    void Start() override;

    void PlayAudioEffect(const std::string& audioKey, float volume = -1);  // -1: effectVolume
    void PlayBackgroundMusic(const std::string& audioKey);
    void SetBGMusicVolume(float volume);  // fades towards it
    void StopMusic(engine::AudioSource* source);
    void MuteAudio(bool mute);
    void LoadSoundEffects(bool play);
    void LoadBGMusics(bool play);
    void PlayButtonClick();
    bool IsSoundEnabled() const { return isSoundEnabled; }
    int EffectCapacity() const { return effectCapacity; }

private:
    void PlayMusic(engine::AudioSource* source, const std::string& audioKey, bool play);
    void TakeClipOff(engine::AudioSource* source);
    engine::Routine TuneBackgroundVolume();
    engine::Routine FreeEffectChannelAfter(double seconds);
};

}  // namespace velmora
