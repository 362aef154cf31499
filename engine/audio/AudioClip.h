#pragma once
// A sound loaded from a WAV or OGG file. Its length is bytes / (rate x channels x bytes per sample) of
// the decoded sound, read from the file's headers without decoding; the mixer decodes when it plays.
#include "engine/assets/Resources.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioFormat {
    int frequency = 0;       // samples per second
    int channels = 0;
    int bytesPerSample = 0;
    uint64_t pcmBytes = 0;   // of the decoded sound
    double Length() const;
};

class AudioClip : public Asset {
public:
    enum class Encoding { None, Wav, Ogg };

    static std::span<const std::string_view> Extensions();  // ".ogg", ".wav"
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file);
    // From file bytes; null (logged with `source`) when they are not a WAV or OGG sound.
    static std::shared_ptr<AudioClip> FromBytes(std::vector<uint8_t> bytes, const std::string& source);
    // Silence of a given length (tests, placeholders).
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);

    std::string name() const;           // the last part of its path ("Audio/Coin" -> "Coin")
    float length() const { return float(format_.Length()); }
    int frequency() const { return format_.frequency; }
    int channels() const { return format_.channels; }
    int samples() const;
    const AudioFormat& format() const { return format_; }
    Encoding encoding() const { return encoding_; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    uint64_t uid() const { return uid_; }

private:
    AudioClip();
    AudioFormat format_;
    Encoding encoding_ = Encoding::None;
    std::vector<uint8_t> bytes_;
    std::string name_;
    uint64_t uid_;
};

// Header readers (exposed for tests): false when the bytes are not that format.
bool ReadWavFormat(const std::vector<uint8_t>& bytes, AudioFormat& out);
bool ReadOggFormat(const std::vector<uint8_t>& bytes, AudioFormat& out);

}  // namespace engine
