#pragma once
// Where sound goes: a voice per playing source. engine/sdl has the SDL2_mixer one; SilentMixer keeps only
// time, for headless runs and tests, and is what plays when no device could be opened.
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

using VoiceId = uint32_t;  // 0: none

class AudioMixer {
public:
    virtual ~AudioMixer() = default;
    virtual std::string_view Name() const = 0;
    virtual VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) = 0;  // 0 if refused
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual double Position(VoiceId voice) const = 0;  // seconds into the clip
    virtual void SetMasterVolume(float volume) = 0;
    virtual void SetPaused(bool /*paused*/) {}
    virtual void Advance(double /*realSeconds*/) {}    // called once per frame with unscaled time
};

}  // namespace engine
