/*
 * Loads sounds and works out their format from the file headers, leaving the samples encoded.
 * FromBytes tries the WAV reader, then the OGG one, and keeps the raw bytes with the encoding that
 * matched. Both readers reduce the file to the same four numbers, from which length and sample
 * count are derived. Clips made by Create have a format but no bytes.
 */
#include "engine/audio/AudioClip.h"

#include <array>
#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {
// Atomic, so clips created on different threads still get different ids.
std::atomic<uint64_t> nextUid{1};

// Little-endian whatever the host: bytes 44 AC 00 00 (hex) give 44100. There is no bounds check
// here, so callers must make sure that four bytes exist at `at`.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }
bool Tag(const std::vector<uint8_t>& b, size_t at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(&b[at], tag, 4) == 0;
}
}  // namespace

double AudioFormat::Length() const {
    // For example 176400 bytes at 44100 Hz, 2 channels and 2 bytes per sample last 1 second. An
    // empty format gives 0 rather than a division by zero.
    double perSecond = double(frequency) * double(channels) * double(bytesPerSample);
    return perSecond > 0 ? double(pcmBytes) / perSecond : 0;
}

bool ReadWavFormat(const std::vector<uint8_t>& b, AudioFormat& out) {
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return false;
    bool haveFormat = false, haveData = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = U32(b, at + 4);
        if (Tag(b, at, "fmt ") && size >= 16 && at + 8 + 16 <= b.size()) {
            // The chunk's content starts at at + 8: channels 2 bytes in, rate 4 bytes in, bits per
            // sample 14 bytes in. 16 bits become 2 bytes.
            out.channels = U16(b, at + 10);
            out.frequency = int(U32(b, at + 12));
            out.bytesPerSample = U16(b, at + 22) / 8;
            haveFormat = true;
        } else if (Tag(b, at, "data")) {
            // The declared size is capped by what the file holds: if it says 1000 and 600 bytes
            // remain, the length counts 600.
            out.pcmBytes = std::min<uint64_t>(size, b.size() - (at + 8));
            haveData = true;
        }
        at += 8 + size + (size & 1u);
    }
    return haveFormat && haveData && out.channels > 0 && out.frequency > 0 && out.bytesPerSample > 0;
}

// Rate and channels from the identification header; the length from the last page's granule position
// (the number of samples per channel decoded up to its end). Decoding gives 16-bit samples.
bool ReadOggFormat(const std::vector<uint8_t>& b, AudioFormat& out) {
    if (b.size() < 58 || !Tag(b, 0, "OggS")) return false;
    size_t segments = b[26];
    // A page header is 27 bytes plus a segment table whose length is in byte 26, so with one
    // segment the first packet starts at 28. Packet type 1 followed by "vorbis" marks the
    // identification header.
    size_t packet = 27 + segments;
    if (packet + 16 > b.size() || b[packet] != 1 || std::memcmp(&b[packet + 1], "vorbis", 6) != 0) return false;
    out.channels = b[packet + 11];
    out.frequency = int(U32(b, packet + 12));
    out.bytesPerSample = 2;
    // Searches backwards because the last usable page carries the total. Byte 0 is left out: the
    // first page holds only the identification header, so it has no length to give.
    for (size_t at = b.size() - 4; at > 0; --at) {
        if (!Tag(b, at, "OggS") || at + 14 > b.size()) continue;
        uint64_t granule = 0;
        // The granule is stored little-endian from byte 6 of the page, so it is put together from
        // its highest byte down. A granule of 88200 in stereo gives 88200 x 2 x 2 = 352800 bytes.
        for (int k = 7; k >= 0; --k) granule = (granule << 8) | b[at + 6 + size_t(k)];
        if (granule == ~0ull) continue;  // a page on which no packet ends
        out.pcmBytes = granule * uint64_t(out.channels) * 2;
        return out.channels > 0 && out.frequency > 0;
    }
    return false;
}

AudioClip::AudioClip() : uid_(nextUid++) {}

std::span<const std::string_view> AudioClip::Extensions() {
    static constexpr std::array<std::string_view, 2> exts{".ogg", ".wav"};
    return exts;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Cannot read sound {}", file.string());
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto clip = FromBytes(std::move(bytes), file.string());
    if (clip) clip->name_ = file.stem().string();
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::vector<uint8_t> bytes, const std::string& source) {
    // The constructor is private, which make_shared cannot reach.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    if (ReadWavFormat(bytes, clip->format_)) clip->encoding_ = Encoding::Wav;
    else if (ReadOggFormat(bytes, clip->format_)) clip->encoding_ = Encoding::Ogg;
    else {
        Log::Error("Sound {} is neither a WAV nor an OGG Vorbis file", source);
        return nullptr;
    }
    clip->bytes_ = std::move(bytes);
    clip->name_ = std::filesystem::path(source).stem().string();
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    // The length counts samples per channel: 44100 samples, 1 channel at 44100 Hz give 88200
    // bytes, or 1 second. Rate and channels are raised to at least 1, so the length can always be
    // computed.
    clip->format_ = {std::max(frequency, 1), std::max(channels, 1), 2,
                     uint64_t(std::max(lengthSamples, 0)) * uint64_t(std::max(channels, 1)) * 2};
    clip->name_ = std::move(name);
    return clip;
}

std::string AudioClip::name() const {
    // Resources::Load sets the path only after LoadFile returns; until then, and for clips made
    // directly, name_ answers.
    if (!path.empty()) return std::filesystem::path(path).filename().string();
    return name_;
}

int AudioClip::samples() const {
    // One frame is a sample for each channel, so 352800 bytes of 16-bit stereo are 88200 samples.
    uint64_t frame = uint64_t(format_.channels) * uint64_t(format_.bytesPerSample);
    return frame ? int(format_.pcmBytes / frame) : 0;
}

}  // namespace engine
