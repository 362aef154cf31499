#pragma once
// Sound through SDL2_mixer: every source plays on a mixer channel; clips are decoded on first play.
#include "engine/audio/AudioMixer.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct Mix_Chunk;

namespace engine {

class SdlMixer : public AudioMixer {
public:
    // Null when no sound device opens (one log line; the caller stays silent).
    static std::shared_ptr<SdlMixer> Open();
    ~SdlMixer() override;

    std::string_view Name() const override { return "SDL2_mixer"; }
    VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    double Position(VoiceId voice) const override;
    void SetMasterVolume(float volume) override;
    void SetPaused(bool paused) override;
    // The clip as it plays: decoded and converted to the device's format (16-bit, interleaved; empty when
    // it cannot be decoded). For checks of what the sound files really hold.
    std::vector<int16_t> Samples(const std::shared_ptr<AudioClip>& clip);
    int DeviceChannels() const;

private:
    SdlMixer() = default;
    struct Decoded {
        std::weak_ptr<AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
        std::vector<uint8_t> silence;  // backing store of clips made in code
    };
    struct Voice {
        int channel;
        uint32_t generation;
        uint64_t startedMs;
        double length;
        bool loop;
    };
    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip);
    void DropExpired();
    std::unordered_map<uint64_t, Decoded> decoded;  // by clip uid
    std::unordered_set<uint64_t> undecodable;       // clips already reported: each is told once, not at every play
    std::unordered_map<VoiceId, Voice> voices;
    VoiceId next = 1;
    int channels = 32;
};

}  // namespace engine
