// Texts measured with the real fonts: best fit shrinks what is too long for its box, down to its minimum
// (in canvas units, so it follows the canvas's scale), and leaves what fits alone.
#include "engine/render/Font.h"
#include "engine/render/Screen.h"
#include "engine/sdl/Display.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;

namespace {

// Runs each label through Run, which gives the size the text would be drawn at, and judges the
// result with RunFits. The base fixture's canvas has one unit to a pixel, so until a test resizes
// the screen, font sizes and pixel sizes can be compared directly.
class TextFitTest : public velmora_test::UiTest {
protected:
    // Skipping here keeps the test bodies from running at all, so a machine without the fonts
    // reports skips, not failures.
    void SetUp() override {
        InstallSdlCodecs();
        if (!Font::Default(true)) GTEST_SKIP() << "DejaVu fonts are not installed";
    }
    // With best fit on, `size` is the upper limit and 12 the lower one; a test needing another
    // minimum sets it afterwards.
    Text* Label(const char* value, Rect box, int size, bool wrap) {
        auto* text = Add<Text>("Label", root(), box);
        text->text = value;
        text->fontSize = size;
        text->fontStyle = FontStyle::Bold;
        text->horizontalOverflow = wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
        text->resizeTextForBestFit = true;
        text->resizeTextMinSize = 12;
        return text;
    }
};

struct FitCase {
    const char* name;
    const char* text;
    Vector2 box;
    int fontSize;
    bool wrap;
    bool shrinks;
};

TEST_F(TextFitTest, ATextTooBigForItsBoxIsDrawnAtTheLargestSizeThatFits) {
    const FitCase cases[] = {
        {"fits as it is", "PLAY", {300, 80}, 40, false, false},
        {"one long line", "EINSTELLUNGEN", {240, 70}, 44, false, true},
        {"a long word that wrapping cannot break", "EINSTELLUNGEN", {240, 70}, 44, true, true},
        {"a paragraph with too many lines", "Draw the road and ride the hills in every weather", {300, 90}, 36, true, true},
        {"a paragraph that wraps into its box", "Draw the road", {300, 120}, 36, true, false},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Text* text = Label(c.text, {10, 10, c.box.x, c.box.y}, c.fontSize, c.wrap);
        UiTextRun run = text->Run(text->CurrentPlacement());
        EXPECT_TRUE(RunFits(run));
        if (!c.shrinks) {
            EXPECT_EQ(run.pixelSize, float(c.fontSize));
        } else {
            EXPECT_LT(run.pixelSize, float(c.fontSize));
            // The same run one pixel larger must overflow. Without this check, a fit that always
            // dropped to the minimum would pass.
            UiTextRun larger = run;
            larger.pixelSize += 1;
            EXPECT_FALSE(RunFits(larger)) << "shrunk further than needed, to " << run.pixelSize;
            // The control: at its full size the text really is too big, so the shrinking was
            // needed.
            text->resizeTextForBestFit = false;
            EXPECT_FALSE(RunFits(text->Run(text->CurrentPlacement()))) << "without best fit it overflows";
        }
        DestroyImmediate(text->gameObject());
    }
}

TEST_F(TextFitTest, ItNeverGoesBelowItsMinimumInCanvasUnits) {
    Text* text = Label("A LABEL FAR TOO LONG FOR ITS BOX", {10, 10, 60, 30}, 40, false);
    text->resizeTextMinSize = 20;
    EXPECT_EQ(text->Run(text->CurrentPlacement()).pixelSize, 20);
    // Twice the 800x600 reference, so the minimum of 20 units becomes 40 pixels. That is not the
    // font size of 40, which is now 80 pixels. The step comes before measuring so that the canvas
    // takes up the new size.
    Screen::SetSize(1600, 1200);  // the canvas doubles
    Step();
    EXPECT_EQ(text->Run(text->CurrentPlacement()).pixelSize, 40);
}

TEST_F(TextFitTest, ItFitsAgainWhenTheTextChanges) {
    Text* text = Label("OK", {10, 10, 200, 60}, 40, false);
    EXPECT_EQ(text->Run(text->CurrentPlacement()).pixelSize, 40);
    // No frame passes between the change and the next Run, so a size kept from the old text would
    // show. Going back to "OK" must give 40 again: the shrunk size may not become the new limit.
    text->text = "EINSTELLUNGEN";
    EXPECT_LT(text->Run(text->CurrentPlacement()).pixelSize, 40);
    text->text = "OK";
    EXPECT_EQ(text->Run(text->CurrentPlacement()).pixelSize, 40);
}

}  // namespace
