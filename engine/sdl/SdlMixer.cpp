/*
 * Plays clips as numbered voices on mixer channels. Play gets the clip's chunk from ChunkFor,
 * which decodes it once and keeps it by uid, then starts it on a free channel and records the
 * voice. Channels are reused, so a voice also remembers its channel's generation, and Stop and
 * SetVolume touch the channel only while IsPlaying finds that number unchanged. The generation
 * counters are global and atomic because the mixer's callback changes them; the maps have no lock.
 */
#include "engine/sdl/SdlMixer.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>

namespace engine {
namespace {
constexpr int MaxChannels = 256;
// Bumped on the audio thread when a channel finishes, so a reused channel is not mistaken for ours.
std::atomic<uint32_t> channelGeneration[MaxChannels];

void ChannelFinished(int channel) {
    if (channel >= 0 && channel < MaxChannels) channelGeneration[channel].fetch_add(1);
}
}  // namespace

std::shared_ptr<SdlMixer> SdlMixer::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("Sound is off: no audio device ({})", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning("Sound is off: the audio device did not open ({})", Mix_GetError());
        // Undoes the init above, since no mixer object will exist whose destructor could do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::shared_ptr<SdlMixer> mixer(new SdlMixer());
    Mix_AllocateChannels(mixer->channels);
    Mix_ChannelFinished(ChannelFinished);
    return mixer;
}

SdlMixer::~SdlMixer() {
    // Channels stop before their chunks are freed, and the chunks go before the device closes.
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    for (auto& [uid, d] : decoded) Mix_FreeChunk(d.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::DropExpired() {
    for (auto it = decoded.begin(); it != decoded.end();) {
        bool inUse = false;
        // A clip may be gone while its sound still plays; freeing the chunk then would cut the
        // sound off.
        for (const auto& [id, v] : voices) inUse |= Mix_GetChunk(v.channel) == it->second.chunk && Mix_Playing(v.channel);
        if (it->second.clip.expired() && !inUse) {
            Mix_FreeChunk(it->second.chunk);
            it = decoded.erase(it);
        } else {
            ++it;
        }
    }
}

Mix_Chunk* SdlMixer::ChunkFor(const std::shared_ptr<AudioClip>& clip) {
    if (auto it = decoded.find(clip->uid()); it != decoded.end()) return it->second.chunk;
    if (undecodable.count(clip->uid())) return nullptr;
    if (decoded.size() > 64) DropExpired();
    Decoded d{clip};
    if (clip->encoding() == AudioClip::Encoding::None) {
        int rate = 0, chans = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &chans);
        // Seconds to bytes in the device's format: 0.5 s at 44100 Hz, stereo, 16 bits is 22050 * 2
        // * 16 / 8 = 88200 bytes.
        d.silence.assign(size_t(clip->length() * rate) * size_t(chans) * SDL_AUDIO_BITSIZE(format) / 8, 0);
        // The chunk points into silence without copying it, so the vector must live as long as the
        // chunk and never be resized.
        d.chunk = Mix_QuickLoad_RAW(d.silence.data(), Uint32(d.silence.size()));
    } else {
        const auto& bytes = clip->bytes();
        SDL_RWops* rw = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        d.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    }
    if (!d.chunk) {
        undecodable.insert(clip->uid());
        Log::Error("Cannot decode the sound {}: {}", clip->path.empty() ? clip->name() : clip->path, Mix_GetError());
        return nullptr;
    }
    // Moving d hands over the vector's heap buffer unchanged, so the chunk's pointer into silence
    // stays valid.
    return decoded.emplace(clip->uid(), std::move(d)).first->second.chunk;
}

std::vector<int16_t> SdlMixer::Samples(const std::shared_ptr<AudioClip>& clip) {
    Mix_Chunk* chunk = clip ? ChunkFor(clip) : nullptr;
    int rate = 0, chans = 0;
    Uint16 format = 0;
    if (!chunk || !Mix_QuerySpec(&rate, &format, &chans) || SDL_AUDIO_BITSIZE(format) != 16) return {};
    const auto* first = reinterpret_cast<const int16_t*>(chunk->abuf);
    // alen counts bytes and a sample takes two: 88200 bytes give 44100 values, left and right
    // alternating in stereo.
    return {first, first + chunk->alen / 2};
}

int SdlMixer::DeviceChannels() const {
    int rate = 0, chans = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&rate, &format, &chans) ? chans : 0;
}

VoiceId SdlMixer::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    if (!clip) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    if (voices.size() > 256) std::erase_if(voices, [this](const auto& v) { return !IsPlaying(v.first); });
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // No channel was free. The pool doubles from 32 up to 256, the size of channelGeneration;
    // beyond that the sound is not played and the answer is 0, which is never a voice's id.
    if (channel < 0 && channels * 2 <= MaxChannels) {
        channels *= 2;
        Mix_AllocateChannels(channels);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) return 0;
    // Set at every start because a channel keeps the volume of its previous sound; 0.5 becomes 64
    // of 128.
    Mix_Volume(channel, int(std::lround(Mathf::Clamp01(volume) * MIX_MAX_VOLUME)));
    VoiceId id = next++;
    voices[id] = {channel, channelGeneration[channel].load(), SDL_GetTicks64(), clip->length(), loop};
    return id;
}

void SdlMixer::Stop(VoiceId voice) {
    // A voice whose channel has passed to another sound is only forgotten, so the newer sound
    // plays on.
    if (IsPlaying(voice)) Mix_HaltChannel(voices[voice].channel);
    voices.erase(voice);
}

void SdlMixer::SetVolume(VoiceId voice, float volume) {
    if (IsPlaying(voice)) Mix_Volume(voices[voice].channel, int(std::lround(Mathf::Clamp01(volume) * MIX_MAX_VOLUME)));
}

bool SdlMixer::IsPlaying(VoiceId voice) const {
    auto it = voices.find(voice);
    if (it == voices.end()) return false;
    // Say a voice began on channel 7 at generation 4. When it ends the counter becomes 5, so a
    // later sound on channel 7 does not make the old voice look alive. Paused channels still count
    // as playing.
    return Mix_Playing(it->second.channel) && channelGeneration[it->second.channel].load() == it->second.generation;
}

double SdlMixer::Position(VoiceId voice) const {
    auto it = voices.find(voice);
    if (it == voices.end()) return 0;
    double t = double(SDL_GetTicks64() - it->second.startedMs) / 1000.0;
    // Worked out from the clock, not asked of the mixer. A loop wraps: 7.5 s into a 2 s clip is
    // 1.5. The length check keeps fmod from dividing by zero.
    return it->second.loop && it->second.length > 0 ? std::fmod(t, it->second.length) : t;
}

void SdlMixer::SetMasterVolume(float volume) { Mix_MasterVolume(int(std::lround(Mathf::Clamp01(volume) * MIX_MAX_VOLUME))); }

void SdlMixer::SetPaused(bool paused) {
    // -1 stands for all channels, so single voices are not paused apart.
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

}  // namespace engine
