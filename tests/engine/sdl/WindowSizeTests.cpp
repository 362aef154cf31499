// The window against the display: a phone shape fitted to the usable area, and the player's own size and
// fullscreen kept for the next run.
#include "engine/app/DisplayHost.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdl/WindowFit.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDisplay.h"

using namespace engine;

namespace {

TEST(WindowFitTest, APhoneShapeFillsTheUsableHeightAndASizeThatFitsIsKept) {
    // FitInside scales the size up or down until it touches the bounds. ShrinkToFit only ever
    // scales down, so the two differ where the size already fits.
    struct Case {
        WindowSize size, bounds, fitted, shrunk;
    };
    // In the first row the height limits: 720 * 770 / 1280 is 433.1, giving 433. In the second,
    // growing to 1400 high gives 787.5 wide, and the half pixel is dropped. In the third the width
    // limits: 720 * 800 / 1280 is 450.
    const Case cases[] = {
        {{720, 1280}, {1280, 770}, {433, 770}, {433, 770}},      // an 800-pixel screen less its panel
        {{720, 1280}, {2560, 1400}, {787, 1400}, {720, 1280}},   // a big screen: shrinking keeps the size
        {{1280, 720}, {800, 1280}, {800, 450}, {800, 450}},      // landscape on a portrait screen
        {{500, 700}, {0, 0}, {500, 700}, {500, 700}},            // no bounds known: as asked
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitInside(c.size, c.bounds), c.fitted) << c.bounds.width << "x" << c.bounds.height;
        EXPECT_EQ(ShrinkToFit(c.size, c.bounds), c.shrunk) << c.bounds.width << "x" << c.bounds.height;
    }
}

class WindowMemoryTest : public velmora_test::EngineTest {
protected:
    WindowMemoryTest() {
        velmora_test::UseDummySdlDrivers();
        // The preferences live in the test's own directory. The destructor closes them before the
        // base class is torn down.
        Prefs::Open(dataDir.path());
    }
    ~WindowMemoryTest() override { Prefs::Close(); }
    static DisplayOptions Phone() {
        DisplayOptions options;
        options.width = 720;
        options.height = 1280;
        options.fitToDisplay = true;
        options.audio = false;
        options.softwareRenderer = true;
        return options;
    }
    static WindowSize Stored() {
        return {PlayerPrefs::GetInt(DisplayHost::WINDOW_WIDTH_KEY), PlayerPrefs::GetInt(DisplayHost::WINDOW_HEIGHT_KEY)};
    }
};

TEST_F(WindowMemoryTest, AFirstRunFitsThePhoneShapeAndTheNextRunTakesTheStoredWindow) {
    // The host is a temporary that dies within this statement, so its size is already stored when
    // Stored reads it below.
    ASSERT_TRUE(DisplayHost::Open(Phone())) << "no window could be opened";  // closed at once: remembered
    const WindowSize usable = UsableDisplayArea();
    ASSERT_GT(usable.height, 0);
    const WindowSize first = Stored();
    EXPECT_EQ(first.height, usable.height) << "the largest phone shape";
    // Whole pixels cannot hold the ratio 0.5625 exactly, hence the tolerance.
    EXPECT_NEAR(double(first.width) / first.height, 720.0 / 1280.0, 0.01);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt(DisplayHost::WINDOW_FULLSCREEN_KEY, -1), 0);

    PlayerPrefs::SetInt(DisplayHost::WINDOW_WIDTH_KEY, 300);
    PlayerPrefs::SetInt(DisplayHost::WINDOW_HEIGHT_KEY, 400);
    PlayerPrefs::SetInt(DisplayHost::WINDOW_FULLSCREEN_KEY, 1);
    ASSERT_TRUE(DisplayHost::Open(Phone()));
    EXPECT_EQ(Stored(), (WindowSize{300, 400})) << "the player's size, not the fitted one";
    EXPECT_EQ(PlayerPrefs::GetInt(DisplayHost::WINDOW_FULLSCREEN_KEY), 1) << "and fullscreen";

    // The keys are not cleared between runs, so each run starts from what the one before left,
    // apart from the values set here.
    PlayerPrefs::SetInt(DisplayHost::WINDOW_WIDTH_KEY, 3000);  // kept from a bigger display
    PlayerPrefs::SetInt(DisplayHost::WINDOW_HEIGHT_KEY, 4000);
    ASSERT_TRUE(DisplayHost::Open(Phone()));
    EXPECT_LE(Stored().height, usable.height);
    EXPECT_LE(Stored().width, usable.width);

    // Only the width is spoiled. The stored height is still usable, yet the pair is replaced as a
    // whole, as the comparison with the first run's size shows.
    PlayerPrefs::SetInt(DisplayHost::WINDOW_WIDTH_KEY, -5);
    ASSERT_TRUE(DisplayHost::Open(Phone()));
    EXPECT_TRUE(log.Contains("WindowWidth", LogLevel::Warning));
    EXPECT_EQ(Stored(), first) << "an unusable stored size is replaced by the fitted one";
}

}  // namespace
