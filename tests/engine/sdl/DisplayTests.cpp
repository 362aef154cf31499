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

#include <cstdlib>

using namespace engine;

namespace {

class DisplayTest : public velmora_test::EngineTest {
protected:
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
        if (i < 2) display->Present();
    }
    EXPECT_FALSE(display->headless());
    const char* keep = std::getenv("VELMORA_SCREENSHOT_DIR");
    auto file = (keep ? std::filesystem::path(keep) : dataDir.path()) / "window-scene.png";
    ASSERT_TRUE(display->Screenshot(file));
    display->Present();
    auto shot = Texture::LoadFile(file);
    ASSERT_TRUE(shot);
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
    display.reset();
    EXPECT_EQ(RenderModule::Get().device(), nullptr);
    Step();  // renders nothing, breaks nothing
}

TEST_F(DisplayTest, BadSizeIsRefused) {
    DisplayOptions options;
    options.headless = true;
    options.width = 0;
    EXPECT_EQ(Display::Open(options), nullptr);
    EXPECT_TRUE(log.Contains("Display size", LogLevel::Error));
}

TEST_F(DisplayTest, SdlMixerPlaysAndStops) {
    auto mixer = SdlMixer::Open();
    if (!mixer) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
    AudioModule::Get().SetMixer(mixer);
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->clip = AudioClip::Create("Tone", 44100 * 5, 2, 44100);
    source->loop = true;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    AudioModule::Get().SetMixer(nullptr);
}

}  // namespace
