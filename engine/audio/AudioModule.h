#pragma once
// The running engine's sound: its mixer (silent until a device is attached) and the master volume.
#include "engine/audio/AudioMixer.h"
#include "engine/core/EngineModule.h"

#include <memory>

namespace engine {

class AudioModule : public EngineModule {
public:
    AudioModule();
    static AudioModule& Get();  // made on first use

    // Replaces the mixer (null: silent). Sources playing on the old one stop.
    void SetMixer(std::shared_ptr<AudioMixer> mixer);
    AudioMixer& mixer() { return *mixer_; }
    uint32_t mixerGeneration() const { return generation; }

    void SetMasterVolume(float volume);
    float masterVolume() const { return master; }
    void SetPaused(bool paused) { mixer_->SetPaused(paused); }

    void BeginFrame() override;

private:
    std::shared_ptr<AudioMixer> mixer_;
    float master = 1;
    uint32_t generation = 1;
};

// The platform's spelling of the master volume.
namespace AudioListener {
inline float volume() { return AudioModule::Get().masterVolume(); }
inline void SetVolume(float v) { AudioModule::Get().SetMasterVolume(v); }
}  // namespace AudioListener

void RegisterAudioTypes();  // AudioSource for documents

}  // namespace engine
