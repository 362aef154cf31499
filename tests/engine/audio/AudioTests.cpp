/*
 * Checks the length and format that audio clips report, and how sources play, stop, loop and set
 * their volume. The format tests build small WAV and Ogg files in memory and pass the bytes to
 * AudioClip. The playback tests run in the engine fixture: a source is made on a new object,
 * StepSeconds moves the clock, and the outcome is read from the source or from the silent mixer
 * behind AudioModule. The last test writes a built WAV into the fixture's data directory and loads
 * it back through Resources.
 */
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentMixer.h"
#include "tests/support/EngineTest.h"

#include <cstring>
#include <fstream>

using namespace engine;

namespace {

// Low byte first, since RIFF and Ogg store numbers little-endian: 44100 (0xAC44) comes out as 44
// AC 00 00.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void PutTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// Builds a PCM file with every sample byte zero. The caller picks the length through dataBytes:
// 176400 bytes at 44100 Hz, 2 channels and 16 bits play at 176400 bytes per second, so for one
// second.
std::vector<uint8_t> Wav(int rate, int channels, int bits, uint32_t dataBytes) {
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    Put32(b, 36 + dataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "LIST");  // an unrelated chunk before the format
    // The size says 3 while 4 bytes follow, because RIFF pads chunks to an even length without
    // counting the pad. A reader that skipped just 3 bytes would miss the format chunk.
    Put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});  // padded to even
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, uint16_t(channels));
    Put32(b, uint32_t(rate));
    Put32(b, uint32_t(rate * channels * bits / 8));
    Put16(b, uint16_t(channels * bits / 8));
    Put16(b, uint16_t(bits));
    PutTag(b, "data");
    Put32(b, dataBytes);
    b.resize(b.size() + dataBytes, 0);
    return b;
}

// An Ogg page: header, one segment, payload.
void OggPage(std::vector<uint8_t>& b, uint64_t granule, const std::vector<uint8_t>& payload) {
    PutTag(b, "OggS");
    b.push_back(0);
    b.push_back(0);
    for (int i = 0; i < 8; ++i) b.push_back(uint8_t(granule >> (8 * i)));
    b.resize(b.size() + 12, 0);  // serial, sequence, checksum
    b.push_back(1);
    // A segment's length is one byte, and 255 would mean that the packet goes on, so payloads must
    // stay below 255 bytes. The callers here pass 30 and 40.
    b.push_back(uint8_t(payload.size()));
    b.insert(b.end(), payload.begin(), payload.end());
}

// The two later pages carry filler rather than sound, so the length has to come from the granule
// positions. The last page decides: 72000 samples at 48000 Hz is 1.5 seconds, where the middle
// page would give 0.75.
std::vector<uint8_t> Ogg(int rate, int channels, uint64_t samples) {
    std::vector<uint8_t> id{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, uint8_t(channels)};
    Put32(id, uint32_t(rate));
    id.resize(30, 0);
    std::vector<uint8_t> b;
    OggPage(b, 0, id);
    OggPage(b, samples / 2, std::vector<uint8_t>(40, 7));
    OggPage(b, samples, std::vector<uint8_t>(40, 7));
    return b;
}

TEST(AudioClipFormat, LengthIsBytesOverRateChannelsAndSampleSize) {
    struct Case {
        std::vector<uint8_t> bytes;
        AudioClip::Encoding encoding;
        float length;
        int channels, frequency;
    } cases[] = {
        {Wav(44100, 2, 16, 176400), AudioClip::Encoding::Wav, 1.0f, 2, 44100},
        {Wav(22050, 1, 8, 11025), AudioClip::Encoding::Wav, 0.5f, 1, 22050},
        {Ogg(48000, 2, 72000), AudioClip::Encoding::Ogg, 1.5f, 2, 48000},
    };
    for (auto& c : cases) {
        auto clip = AudioClip::FromBytes(c.bytes, "Audio/Test");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->encoding(), c.encoding);
        EXPECT_FLOAT_EQ(clip->length(), c.length);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.frequency);
    }
}

TEST(AudioClipFormat, NotASoundIsRefusedWithAnError) {
    LogCapture log;
    EXPECT_EQ(AudioClip::FromBytes({'n', 'o', 'p', 'e'}, "Audio/Broken.wav"), nullptr);
    auto cut = Wav(44100, 2, 16, 100);
    // The RIFF header and the LIST chunk take 12 bytes each, so 30 bytes end halfway through the
    // size field of the format chunk.
    cut.resize(30);  // no data chunk
    EXPECT_EQ(AudioClip::FromBytes(cut, "Audio/Cut.wav"), nullptr);
    EXPECT_TRUE(log.Contains("Audio/Broken.wav", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Audio/Cut.wav", LogLevel::Error));
}

class AudioTest : public velmora_test::EngineTest {
protected:
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip) {
        auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        return s;
    }
    // The cast is unchecked and relies on the fixture running the engine with a SilentMixer.
    SilentMixer& mixer() { return static_cast<SilentMixer&>(AudioModule::Get().mixer()); }
};

TEST_F(AudioTest, AClipPlaysForItsLengthThenStops) {
    auto* source = MakeSource(AudioClip::Create("Beep", 22050, 1, 44100));  // half a second
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-3f);
    StepSeconds(0.2);
    EXPECT_TRUE(source->isPlaying());
    // The three steps add up to the clip's 0.5 seconds. Running out also puts the time back to 0,
    // just as for a source that was not started.
    StepSeconds(0.05);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioTest, LoopingKeepsPlayingAndWrapsItsTime) {
    auto* source = MakeSource(AudioClip::Create("Music", 44100, 2, 44100));
    source->loop = true;
    source->Play();
    // The clip lasts 44100 / 44100 = 1 second, so after 2.5 seconds it is half way through its
    // third round.
    StepSeconds(2.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, GameTimeScaleDoesNotSlowSound) {
    auto* source = MakeSource(AudioClip::Create("Beep", 44100, 1, 44100));
    source->Play();
    Time::SetTimeScale(0);
    // The game clock stands still here, yet the one-second clip still runs out because sound
    // follows real time.
    StepSeconds(1.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, MasterVolumeReachesTheMixerAndSourceVolumeIsClamped) {
    AudioListener::SetVolume(0);
    EXPECT_EQ(mixer().masterVolume(), 0);
    auto* source = MakeSource(AudioClip::Create("Beep", 44100, 1, 44100));
    // Written straight to the field, so the clamp to 1 has to happen on the way to the mixer. The
    // first voice played is expected to have id 1.
    source->volume = 3;
    source->Play();
    EXPECT_TRUE(source->isPlaying());  // silent but still keeping time
    EXPECT_EQ(mixer().VoiceVolume(1), 1);
    source->SetVolume(0.25f);
    EXPECT_EQ(mixer().VoiceVolume(1), 0.25f);
    AudioListener::SetVolume(-2);
    EXPECT_EQ(AudioListener::volume(), 0);
    AudioListener::SetVolume(1);
    EXPECT_EQ(mixer().masterVolume(), 1);
}

TEST_F(AudioTest, ChangingTheClipOrDisablingStops) {
    auto* source = MakeSource(AudioClip::Create("A", 44100, 1, 44100));
    source->Play();
    source->SetClip(AudioClip::Create("B", 44100, 1, 44100));
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(mixer().playingCount(), 0u);
    // With this set, activating the object starts the clip without a call to Play.
    source->playOnAwake = true;
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    DestroyImmediate(source->gameObject());
    EXPECT_EQ(mixer().playingCount(), 0u);
}

TEST_F(AudioTest, ClipsLoadByPathWithTheirName) {
    auto dir = dataDir.path() / "Audio";
    std::filesystem::create_directories(dir);
    auto bytes = Wav(8000, 1, 16, 8000);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load opens it.
    std::ofstream(dir / "Click.wav", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    Resources::SetRoot(dataDir.path());
    auto clip = Resources::Load<AudioClip>("Audio/Click");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Click");
    // 8000 bytes at 8000 Hz, mono, 2 bytes per sample: 8000 / 16000 = 0.5 seconds.
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Resource not found: Audio/Missing", LogLevel::Error));
}

}  // namespace
