// The sound files as the player hears them: every key has its file at 44.1 kHz in 16 bits, the mixer
// decodes it, and each music track is a loop of a minute or more whose end runs into its start without a
// click.
#include "engine/audio/AudioClip.h"
#include "engine/sdl/SdlMixer.h"
#include "game/core/audio/AudioConstants.h"
#include "game/core/audio/AudioManager.h"
#include "tests/game/startup/GameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

using namespace velmora;

namespace {

bool IsMusic(std::string_view key) {
    return std::find(std::begin(AudioConstants::MUSIC_KEYS), std::end(AudioConstants::MUSIC_KEYS), key) !=
           std::end(AudioConstants::MUSIC_KEYS);
}

// One channel of interleaved samples.
std::vector<float> Channel(const std::vector<int16_t>& interleaved, int channels, int which) {
    std::vector<float> out;
    out.reserve(interleaved.size() / size_t(channels));
    for (size_t i = size_t(which); i < interleaved.size(); i += size_t(channels)) out.push_back(interleaved[i] / 32768.0f);
    return out;
}

float Rms(const std::vector<float>& x, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) sum += double(x[i]) * x[i];
    return float(std::sqrt(sum / double(count)));
}

class SoundFilesTest : public velmora_test::GameTest {};

TEST_F(SoundFilesTest, EveryKeyHasItsFileAt44kHzIn16BitsOfAFittingLength) {
    for (const char* key : AudioConstants::ALL_KEYS) {
        auto clip = AudioManager::LoadFromResources(key);
        ASSERT_NE(clip, nullptr) << key;
        EXPECT_EQ(clip->name(), key);
        EXPECT_EQ(clip->frequency(), 44100) << key;
        EXPECT_EQ(clip->format().bytesPerSample, 2) << key;
        if (IsMusic(key)) EXPECT_GE(clip->length(), 60.0f) << key;
        else EXPECT_TRUE(clip->length() > 0.02f && clip->length() < 3.5f) << key << " lasts " << clip->length() << " s";
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(SoundFilesTest, TheMixerDecodesEverySoundAndTheMusicLoopsWithoutAClick) {
    auto mixer = engine::SdlMixer::Open();
    if (!mixer) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
    int channels = mixer->DeviceChannels();
    for (const char* key : AudioConstants::ALL_KEYS) {
        auto clip = AudioManager::LoadFromResources(key);
        ASSERT_NE(clip, nullptr) << key;
        std::vector<int16_t> pcm = mixer->Samples(clip);
        ASSERT_FALSE(pcm.empty()) << key << " does not decode";
        if (!IsMusic(key)) continue;
        // Played round, the last sample is followed by the first. A click is a jump there in the sound's
        // body, not its hiss: the step between the means of the 16 samples on either side of the seam must
        // be like such steps in the 100 ms around it (a cut at a loud moment makes it several times their
        // median).
        std::vector<float> x = Channel(pcm, channels, 0);
        ASSERT_GT(x.size(), 44100u * 60) << key;
        const size_t block = 16, around = 4410, n = x.size();
        auto mean = [&](size_t from) {  // of the block starting at `from`, round the loop
            float sum = 0;
            for (size_t i = 0; i < block; ++i) sum += x[(from + i) % n];
            return sum / float(block);
        };
        std::vector<float> steps;
        for (size_t at = block; at + block < around; ++at) {
            steps.push_back(std::fabs(mean(at) - mean(at - block)));
            steps.push_back(std::fabs(mean(n - at) - mean(n - at - block)));
        }
        std::nth_element(steps.begin(), steps.begin() + long(steps.size() / 2), steps.end());
        float seamStep = std::fabs(mean(0) - mean(n - block));
        EXPECT_LE(seamStep, 2.5f * steps[steps.size() / 2]) << key << ": a click where the loop starts again";
        const size_t second = 44100;  // a fade to silence shows over a second; a quiet beat does not
        float whole = Rms(x, 0, n);
        EXPECT_GT(Rms(x, 0, second), 0.1f * whole) << key << " fades in";
        EXPECT_GT(Rms(x, n - second, second), 0.1f * whole) << key << " fades out";
    }
}

}  // namespace
