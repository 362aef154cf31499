/*
 * A voice counts as playing exactly while it has an entry in the map, so Stop erases the entry and
 * the queries only look it up. Pausing sets a flag and removes nothing, which leaves a paused
 * voice still reported as playing.
 */
#pragma once
// Plays nothing but keeps each voice's time, so "is it still playing" answers as with a real device.
#include "engine/audio/AudioMixer.h"

#include <unordered_map>

namespace engine {

class SilentMixer : public AudioMixer {
public:
    std::string_view Name() const override { return "silent"; }
    VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
    // Erasing an id that is not in the map does nothing, so stopping a voice twice is harmless.
    void Stop(VoiceId voice) override { voices.erase(voice); }
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override { return voices.count(voice) != 0; }
    double Position(VoiceId voice) const override;
    void SetMasterVolume(float volume) override { master = volume; }
    void SetPaused(bool value) override { paused = value; }
    void Advance(double realSeconds) override;

    float masterVolume() const { return master; }
    float VoiceVolume(VoiceId voice) const;
    size_t playingCount() const { return voices.size(); }

private:
    struct Voice {
        // Shared ownership keeps the clip alive until the voice is erased.
        std::shared_ptr<AudioClip> clip;
        float volume;
        bool loop;
        double elapsed = 0;
    };
    std::unordered_map<VoiceId, Voice> voices;
    VoiceId next = 1;
    float master = 1;
    bool paused = false;
};

}  // namespace engine
