/*
 * Checks the shapes and draw commands that the interface produces, without drawing anything. The
 * first part works on FillPolygon alone, in a unit square, using Area and Inside to compare a
 * polygon with the share it should keep. The second part builds real graphics on a canvas and
 * inspects their triangles, text runs and the draw list, where order, merging, alpha, clipping and
 * scaling show. Expected numbers follow from the rectangles and amounts set in each test.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "tests/engine/ui/UiTest.h"

#include <cmath>

using namespace engine;
using velmora_test::UiTest;

namespace {

// Sums the cross products of neighbouring corners, which gives twice the signed area. For the unit
// square the sum is 2 or -2 depending on direction, and the result is 1 either way. An empty
// polygon gives 0.
float Area(const std::vector<Vector2>& polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        // The remainder joins the last corner back to the first, closing the outline.
        Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

// Tests the triangles that share the first corner, so a shape that is not convex, such as a radial
// fill above one half, works when that corner is the centre. Writing i + 1 < size also copes with
// an empty list, where size - 1 would wrap round to a huge number.
bool Inside(const std::vector<Vector2>& fan, Vector2 p) {
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        Vector2 a = fan[0], b = fan[i], c = fan[i + 1];
        auto side = [](Vector2 u, Vector2 v, Vector2 w) { return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x); };
        float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        // Three equal signs mean that the point lies on the same side of all three edges. Both
        // signs are accepted because the winding is not fixed, and a point exactly on an edge
        // counts as inside.
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

// A fill, given as method, origin, amount and direction, with one point it must cover and one it
// must not. Points lie in a unit square with (0, 0) at the bottom left.
struct FillCase {
    const char* name;
    FillShape fill;
    Vector2 inside, outside;
};

TEST(ImageFill, KeepsTheShareOfTheImageFromItsOrigin) {
    // Radial origins 0, 2 and 3 are bottom, top and left. A quarter clockwise from the bottom
    // sweeps the lower left, so (0.25, 0.25) is in and (0.75, 0.25) is out. The radial amounts are
    // whole eighths because at steps of 45 degrees the swept area of a square equals the share of
    // the turn, which need not hold in between.
    const FillCase cases[] = {
        {"left half", {FillMethod::Horizontal, 0, 0.5f}, {0.45f, 0.5f}, {0.55f, 0.5f}},
        {"from the right", {FillMethod::Horizontal, 1, 0.3f}, {0.75f, 0.1f}, {0.65f, 0.1f}},
        {"from the bottom", {FillMethod::Vertical, 0, 0.25f}, {0.9f, 0.2f}, {0.9f, 0.3f}},
        {"from the top", {FillMethod::Vertical, 1, 0.75f}, {0.1f, 0.3f}, {0.1f, 0.2f}},
        {"radial, bottom, clockwise, a quarter", {FillMethod::Radial360, 0, 0.25f, true}, {0.25f, 0.25f}, {0.75f, 0.25f}},
        {"radial, bottom, counter-clockwise", {FillMethod::Radial360, 0, 0.25f, false}, {0.75f, 0.25f}, {0.25f, 0.25f}},
        {"radial, top, clockwise, an eighth", {FillMethod::Radial360, 2, 0.125f, true}, {0.6f, 0.9f}, {0.4f, 0.9f}},
        {"radial, five eighths", {FillMethod::Radial360, 3, 0.625f, true}, {0.9f, 0.3f}, {0.1f, 0.2f}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vector2> polygon = FillPolygon(c.fill);
        EXPECT_NEAR(Area(polygon), c.fill.amount, 1e-4f);
        EXPECT_TRUE(Inside(polygon, c.inside));
        EXPECT_FALSE(Inside(polygon, c.outside));
    }
    EXPECT_TRUE(FillPolygon({FillMethod::Radial360, 0, 0}).empty());
    EXPECT_NEAR(Area(FillPolygon({FillMethod::Radial360, 1, 1})), 1, 1e-4f);
    EXPECT_NEAR(Area(FillPolygon({FillMethod::Horizontal, 0, 7})), 1, 1e-4f);  // limited to 0..1
}

class DrawListTest : public UiTest {};

TEST_F(DrawListTest, AFilledImageDrawsItsShareWithMatchingTextureCoordinates) {
    auto* bar = Add<Image>("Bar", root(), {100, 50, 200, 20});
    bar->color = {1, 0, 0, 1};
    bar->type = ImageType::Filled;
    bar->fillAmount = 0.5f;
    std::vector<UiVertex> triangles = bar->Triangles(bar->CurrentPlacement());
    // Half of the image is still one rectangle, made of two triangles.
    ASSERT_EQ(triangles.size(), 6u);
    for (const UiVertex& v : triangles) {
        EXPECT_GE(v.position.x, 100);
        EXPECT_LE(v.position.x, 200);
        // The coordinates span the whole image, so at the cut, x = 200, the texture stands at 0.5.
        // The picture is cut off and not squeezed.
        EXPECT_NEAR(v.uv.x, (v.position.x - 100) / 200, 1e-5f);
        EXPECT_NEAR(v.uv.y, (v.position.y - 50) / 20, 1e-5f);
        EXPECT_EQ(v.color, (Color{1, 0, 0, 1}));
    }
    bar->type = ImageType::Simple;  // the fill applies to filled images only
    // With fillAmount still at 0.5, the right edge is back at 100 + 200 = 300. The check relies on
    // the second vertex lying on that edge.
    EXPECT_NEAR(bar->Triangles(bar->CurrentPlacement())[1].position.x, 300, 1e-4f);
}

TEST_F(DrawListTest, GraphicsAreListedInHierarchyOrderWithGroupAlphaAndMasks) {
    auto* panel = Add<Image>("Panel", root(), {0, 0, 400, 300});
    panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* icon = Add<Image>("Icon", *panel->GetComponent<RectTransform>(), {10, 10, 50, 50});
    icon->color = {0, 1, 0, 0.8f};
    auto* label = Add<Text>("Label", *panel->GetComponent<RectTransform>(), {10, 100, 300, 40});
    label->text = "Hello";
    label->fontSize = 20;
    auto* view = Add<Image>("View", root(), {500, 0, 100, 100});
    view->gameObject()->AddComponent<RectMask2D>();
    // Reaches far beyond the 100 by 100 mask, so it needs the clip to stay within the view.
    Add<Image>("Inside", *view->GetComponent<RectTransform>(), {0, 0, 300, 300});

    const auto& commands = UiModule::Get().BuildDrawList().commands();
    // Panel and icon form one command, the text a second, and the masked view with its child a
    // third.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].vertices.size(), 12u);  // panel and icon share one run: no sprite, no clip
    EXPECT_FLOAT_EQ(commands[0].vertices[0].color.a, 0.5f);
    // Vertex 6 is the first of the icon, after the panel's six. Its alpha is its own 0.8 times the
    // group's 0.5.
    EXPECT_FLOAT_EQ(commands[0].vertices[6].color.a, 0.4f);
    EXPECT_EQ(commands[1].kind, UiDrawCommand::Kind::Text);
    EXPECT_EQ(commands[1].text.text, "Hello");
    EXPECT_EQ(commands[1].text.rect, (Rect{10, 100, 300, 40}));
    EXPECT_FLOAT_EQ(commands[1].text.color.a, 0.5f);
    // The mask clips its own object and everything below it to its rectangle.
    EXPECT_EQ(commands[2].vertices.size(), 12u);
    ASSERT_TRUE(commands[2].clip.has_value());
    EXPECT_EQ(*commands[2].clip, (Rect{500, 0, 100, 100}));
}

TEST_F(DrawListTest, AnObjectGivenNewIdsByAPoolStillDraws) {
    auto* panel = Add<Image>("Panel", root(), {0, 0, 400, 300});
    // A baseline, so that the same count after the ids change shows that nothing was lost or
    // listed twice.
    ASSERT_EQ(UiModule::Get().BuildDrawList().commands().size(), 1u);
    engine->Reissue(*panel->gameObject());
    EXPECT_EQ(UiModule::Get().BuildDrawList().commands().size(), 1u);
}

TEST_F(DrawListTest, TextIsHandedOverInScreenPixels) {
    auto* label = Add<Text>("Score", root(), {100, 50, 200, 40});
    label->text = "1 250";
    label->fontSize = 20;
    label->alignment = TextAnchor::MiddleRight;
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    Screen::SetSize(1600, 1200);  // the canvas doubles
    // A frame has to run for the canvas to take up the new screen size.
    Step();
    UiTextRun run = label->Run(label->CurrentPlacement());
    // Position and size both double from (100, 50) and 200 by 40, and the font size below goes
    // from 20 to 40.
    EXPECT_EQ(run.rect, (Rect{200, 100, 400, 80}));
    EXPECT_FLOAT_EQ(run.pixelSize, 40);
    EXPECT_EQ(run.alignment, TextAnchor::MiddleRight);
    EXPECT_FALSE(run.wrap);
    // Horizontal overflow turns off wrapping, yet the run still asks to be clipped to its
    // rectangle.
    EXPECT_TRUE(run.clipToRect);
}

}  // namespace
