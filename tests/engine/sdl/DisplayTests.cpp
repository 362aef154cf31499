// The window and the SDL sound back end. Without a display these run on SDL's dummy drivers; under a real
// one (e.g. Xvfb with SDL_VIDEODRIVER=x11) the window opens for real. VELMORA_SCREENSHOT_DIR keeps the
// window's screenshot for a look.
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/sdl/Display.h"
#include "engine/sdl/SdlMixer.h"
#include "tests/engine/render/TestScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDisplay.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <fstream>

using namespace engine;

namespace {

class DisplayTest : public velmora_test::EngineTest {
protected:
    // The drivers have to be chosen before SDL starts, so this runs ahead of each test body that
    // opens a display or a mixer.
    DisplayTest() { velmora_test::UseDummySdlDrivers(); }
};

TEST_F(DisplayTest, WindowShowsTheTestSceneAndSavesAScreenshot) {
    DisplayOptions options;
    options.width = 320;
    options.height = 240;
    options.softwareRenderer = true;  // reference pixels
    options.audio = false;
    auto display = Display::Open(options);
    ASSERT_TRUE(display) << "no window could be opened";
    display->Attach(*engine);
    velmora_test::BuildTestScene(RENDER_TEST_DATA);
    for (int i = 0; i < 3; ++i) {
        display->PollEvents();
        engine->Frame(1.0 / 60.0);
        // The third frame is not presented here. The screenshot is taken of the finished frame
        // first, and Present follows it.
        if (i < 2) display->Present();
    }
    EXPECT_FALSE(display->headless());
    const char* keep = std::getenv("VELMORA_SCREENSHOT_DIR");
    auto file = (keep ? std::filesystem::path(keep) : dataDir.path()) / "window-scene.png";
    ASSERT_TRUE(display->Screenshot(file));
    display->Present();
    auto shot = Texture::LoadFile(file);
    ASSERT_TRUE(shot);
    // A real window manager may give the window another size than the one asked for. The reference
    // pixels hold only for 320 by 240, so at other sizes just the saving and loading are tested.
    if (display->width() == 320 && display->height() == 240) velmora_test::ExpectTestScene(shot->PixelsAt(0));
}

TEST_F(DisplayTest, TheWindowKeepsTheScreenAwakeOnlyWhileTheGameAsks) {
    DisplayOptions options;
    options.width = 64;
    options.height = 64;
    options.audio = false;
    options.softwareRenderer = true;
    auto display = Display::Open(options);
    ASSERT_TRUE(display) << "no window could be opened";
    display->Attach(*engine);
    display->PollEvents();
    EXPECT_TRUE(display->screenMaySleep()) << "the system's setting at first";
    // The setting reaches the window through PollEvents, so each change is followed by a poll
    // before it is checked.
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    display->PollEvents();
    EXPECT_FALSE(display->screenMaySleep());
    Screen::SetSleepTimeout(SleepTimeout::SystemSetting);
    display->PollEvents();
    EXPECT_TRUE(display->screenMaySleep());
}

TEST_F(DisplayTest, DetachingLeavesTheEngineWithoutADevice) {
    DisplayOptions options;
    options.headless = true;
    options.width = 64;
    options.height = 32;
    auto display = Display::Open(options);
    ASSERT_TRUE(display);
    display->Attach(*engine);
    EXPECT_EQ(RenderModule::Get().screenWidth(), 64);
    // The display goes while the engine lives on. The render module must then hold no pointer to
    // the destroyed device, or the next frame would use freed memory.
    display.reset();
    EXPECT_EQ(RenderModule::Get().device(), nullptr);
    Step();  // renders nothing, breaks nothing
}

// The icon is the window manager's to show (SDL cannot read it back): a drawable file opens quietly, an
// unreadable one leaves the system's icon with a warning naming the file, and the window opens either way.
TEST_F(DisplayTest, TheWindowTakesItsIconFromAnSvgAndOpensWithoutOneItCannotDraw) {
    // One row for each outcome: a drawable file, a missing file and a file without content.
    struct Case {
        const char* file;
        const char* content;  // none: the file is missing
        bool warned;
    };
    const Case cases[] = {
        {"icon.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="30" fill="#F5B041"/></svg>)", false},
        {"missing.svg", nullptr, true},
        {"empty.svg", "", true},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = dataDir.path() / c.file;
        // A null content writes nothing, so the file stays missing, while an empty string still
        // creates a file of zero bytes. The stream is a temporary, closed at the end of the
        // statement, so the content is on disk before the window opens.
        if (c.content) std::ofstream(file) << c.content;
        // Drops the messages of the case before, so that each case is judged by its own.
        log.Clear();
        DisplayOptions options;
        options.width = 64;
        options.height = 64;
        options.audio = false;
        options.softwareRenderer = true;
        options.icon = file;
        EXPECT_TRUE(Display::Open(options)) << c.file;
        EXPECT_EQ(log.Contains(file.string(), LogLevel::Warning), c.warned) << c.file;
    }
}

TEST_F(DisplayTest, BadSizeIsRefused) {
    DisplayOptions options;
    options.headless = true;
    options.width = 0;
    // A refused size gives a null display and an error in the log, not an exception.
    EXPECT_EQ(Display::Open(options), nullptr);
    EXPECT_TRUE(log.Contains("Display size", LogLevel::Error));
}

TEST_F(DisplayTest, SdlMixerPlaysAndStops) {
    auto mixer = SdlMixer::Open();
    if (!mixer) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
    AudioModule::Get().SetMixer(mixer);
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    // At 44100 samples a second this lasts five seconds, and it loops as well. The source
    // therefore cannot run out by itself, and the change in isPlaying comes from Stop.
    source->clip = AudioClip::Create("Tone", 44100 * 5, 2, 44100);
    source->loop = true;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // The audio module is reached through a global accessor, so the mixer is taken out again
    // before the test ends.
    AudioModule::Get().SetMixer(nullptr);
}

// A full disk cut the file short while the log said "Screenshot saved". The file limit stands in for it.
TEST_F(DisplayTest, AScreenshotThatCannotBeWrittenWholeIsReportedAndLeavesNoFile) {
    DisplayOptions options;
    options.width = 64;
    options.height = 48;
    options.headless = true;
    options.audio = false;
    auto display = Display::Open(options);
    ASSERT_TRUE(display);
    display->Attach(*engine);
    velmora_test::BuildTestScene(RENDER_TEST_DATA);
    engine->Frame(1.0 / 60.0);
    const auto file = dataDir.path() / "shot.png";
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write fails with an error instead, and that is the path under test.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards. Forty bytes are too few for the whole image, so the write fails
    // part of the way.
    tiny.rlim_cur = 40;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool written = display->Screenshot(file);
    // The limit holds for every file the process writes. It is lifted before the checks, so that
    // only the screenshot is written under it.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_TRUE(log.Contains("Cannot write " + file.string(), LogLevel::Error));
    EXPECT_TRUE(log.Contains("could not be written", LogLevel::Error));
    EXPECT_FALSE(log.Contains("Screenshot saved"));
    EXPECT_FALSE(std::filesystem::exists(file));
    // Both names are checked, because a failed write must leave neither the picture nor its
    // partial file behind.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
    EXPECT_TRUE(display->Screenshot(file)) << "with room again it is written";
    // More than 40 bytes shows that the earlier limit really would have cut this picture short.
    EXPECT_GT(std::filesystem::file_size(file), 40u);
}

// A sound SDL_mixer cannot decode was reported at every play, by its bare name.
TEST_F(DisplayTest, ASoundThatCannotBeDecodedIsReportedOnceWithItsPath) {
    auto mixer = SdlMixer::Open();
    if (!mixer) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
    std::vector<uint8_t> wav = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                                0x34, 0x12, 1, 0, 0x44, 0xAC, 0, 0, 0x88, 0x58, 1, 0, 2, 0, 16, 0,  // format 0x1234
                                'd', 'a', 't', 'a', 4, 0, 0, 0, 1, 2, 3, 4};
    auto clip = AudioClip::FromBytes(wav, "Broken.wav");
    // The clip is made without complaint. The bad format only shows when the mixer tries to play
    // it.
    ASSERT_TRUE(clip);
    // The path differs from the name given above, so the message checked below can only have come
    // from the path.
    clip->path = "Audio/Effects/Broken";
    // A play that fails returns 0 in place of a playing sound's number. All three plays fail, yet
    // only the first may add an error to the log.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(mixer->Play(clip, 1, false), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Cannot decode the sound Audio/Effects/Broken", LogLevel::Error));
}

}  // namespace
