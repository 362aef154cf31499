/*
 * Plays nothing but counts time per voice, so that sounds end when they would with a device.
 * Advance moves the voices on and removes finished ones, after which their ids are simply unknown.
 */
#include "engine/audio/SilentMixer.h"

#include <cmath>

namespace engine {

VoiceId SilentMixer::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    if (!clip) return 0;
    if (!loop && clip->length() <= 0) return 0;
    VoiceId id = next++;
    voices[id] = {clip, volume, loop};
    return id;
}

void SilentMixer::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices.find(voice); it != voices.end()) it->second.volume = volume;
}

float SilentMixer::VoiceVolume(VoiceId voice) const {
    auto it = voices.find(voice);
    return it == voices.end() ? 0 : it->second.volume;
}

double SilentMixer::Position(VoiceId voice) const {
    auto it = voices.find(voice);
    if (it == voices.end()) return 0;
    double length = it->second.clip->length();
    // A 2 second loop after 5 seconds is at 1. The length check keeps fmod from dividing by zero.
    return it->second.loop && length > 0 ? std::fmod(it->second.elapsed, length) : it->second.elapsed;
}

void SilentMixer::Advance(double realSeconds) {
    if (paused) return;
    for (auto it = voices.begin(); it != voices.end();) {
        Voice& v = it->second;
        v.elapsed += realSeconds;
        // The tolerance absorbs rounding: ten steps of 0.1 add up to slightly less than 1.
        if (!v.loop && v.elapsed >= double(v.clip->length()) - 1e-9) it = voices.erase(it);
        else ++it;
    }
}

}  // namespace engine
