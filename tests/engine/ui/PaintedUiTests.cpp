// The interface drawn by the software renderer on an off-screen surface, checked pixel by pixel.
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/sdl/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "tests/engine/ui/UiTest.h"
#include "tests/support/HeadlessDisplay.h"


using namespace engine;

namespace {

class PaintedUiTest : public velmora_test::UiTest {
protected:
    PaintedUiTest() {
        display = velmora_test::OpenHeadlessDisplay(*engine, 320, 240);
        canvas->referenceResolution = {320, 240};
        RegisterUiTypes();
        Resources::SetRoot(UI_TEST_DATA);
    }
    ~PaintedUiTest() override { display.reset(); }

    // On a 320x240 canvas: a red bar at (20, 180, 200x40) filled halfway from the left; a green radial
    // gauge at (240, 160, 60x60) filled a quarter, clockwise from the bottom; a white button at
    // (20, 40, 120x60) with a black label "OK".
    Button* BuildScene() {
        auto* bar = Add<Image>("Bar", root(), {20, 180, 200, 40});
        bar->color = {1, 0, 0, 1};
        bar->type = ImageType::Filled;
        bar->fillAmount = 0.5f;

        auto* gauge = Add<Image>("Gauge", root(), {240, 160, 60, 60});
        gauge->color = {0, 1, 0, 1};
        gauge->type = ImageType::Filled;
        gauge->fillMethod = FillMethod::Radial360;
        gauge->fillAmount = 0.25f;

        auto* face = Add<Image>("Button", root(), {20, 40, 120, 60});
        auto* label = Add<Text>("Label", *face->GetComponent<RectTransform>(), {0, 0, 120, 60});
        label->text = "OK";
        label->fontSize = 36;
        label->color = Color::black();
        label->alignment = TextAnchor::MiddleCenter;
        return face->gameObject()->AddComponent<Button>();
    }

    // The frame's pixel at a screen point (origin bottom-left).
    Color32 At(int x, int y) {
        auto frame = display->device().ReadPixels();
        const uint8_t* p = frame.At(x, frame.height - 1 - y);
        return {p[0], p[1], p[2], p[3]};
    }
    int DarkPixelsIn(int x0, int y0, int x1, int y1) {
        auto frame = display->device().ReadPixels();
        int dark = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) dark += frame.At(x, frame.height - 1 - y)[0] < 64;
        return dark;
    }

    std::unique_ptr<Display> display;
};

TEST_F(PaintedUiTest, AHalfFilledBarAQuarterGaugeAndAButtonShowOnScreen) {
    ASSERT_TRUE(display) << "no headless display";
    Button* button = BuildScene();
    Step();
    const Color32 black{0, 0, 0, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255}, white{255, 255, 255, 255};
    EXPECT_EQ(At(30, 200), red);
    EXPECT_EQ(At(110, 200), red);
    EXPECT_EQ(At(130, 200), black);  // past the filled half
    EXPECT_EQ(At(210, 200), black);
    EXPECT_EQ(At(255, 175), green);  // the gauge's lower-left quarter
    EXPECT_EQ(At(285, 205), black);
    EXPECT_EQ(At(285, 175), black);
    EXPECT_EQ(At(25, 45), white);    // the button's corner, clear of its label
    EXPECT_GT(DarkPixelsIn(50, 50, 110, 90), 30);  // the label "OK"

    finger->Press({25, 45});
    Step();
    Color32 pressed = Color32::From(button->colors.pressedColor);
    EXPECT_EQ(At(25, 45), pressed);
    finger->Release();
    Step();
    EXPECT_EQ(At(25, 45), white);
}

TEST_F(PaintedUiTest, ASpriteShowsUprightAndItsFillKeepsTheLowerPart) {
    ASSERT_TRUE(display) << "no headless display";
    // Blue above yellow; a document names the sprite by its resource path.
    auto prefab = Prefab::FromText(R"({ "name": "Icons",
      "components": [ { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } ],
      "children": [
        { "name": "Whole", "components": [
            { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
              "anchoredPosition": [20, 20], "sizeDelta": [80, 80] },
            { "type": "Image", "sprite": "Sprites/TwoTone" } ] },
        { "name": "Lower", "components": [
            { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
              "anchoredPosition": [120, 20], "sizeDelta": [80, 80] },
            { "type": "Image", "sprite": "Sprites/TwoTone", "imageType": "Filled", "fillMethod": "Vertical",
              "fillAmount": 0.5 } ] } ] })", "icons");
    ASSERT_NE(prefab, nullptr);
    ASSERT_NE(Instantiate(*prefab, &root().transform()), nullptr);
    Step();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    const Color32 blue{0, 0, 255, 255}, yellow{255, 255, 0, 255}, black{0, 0, 0, 255};
    EXPECT_EQ(At(60, 80), blue);
    EXPECT_EQ(At(60, 40), yellow);
    EXPECT_EQ(At(160, 80), black);  // the fill keeps the lower half only
    EXPECT_EQ(At(160, 40), yellow);
}

}  // namespace
