/*
 * Checks how anchors, pivot, position and size become a rectangle on screen, and how the canvas
 * derives its scale from the screen size. Most placement tests put an element inside one fixed
 * panel and compare its world bounds with hand-computed numbers. The CanvasScale tests call the
 * scale functions directly, without an engine, while the last two tests resize the screen and run
 * a frame before reading the canvas. World bounds are in screen pixels, whereas rect() is in
 * canvas units, and the two differ once the scale is not 1.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "tests/engine/ui/UiTest.h"

#include <cmath>

using namespace engine;
using velmora_test::UiTest;

namespace {

// Allows a small error per component, as the values come out of float arithmetic. A failure is
// reported at a line in here, so callers that loop need a SCOPED_TRACE to tell their cases apart.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // on screen
};

class RectTransformTest : public UiTest {
protected:
    // The panel spans (100, 100) to (500, 300); the expected rectangles below are worked out from
    // those corners.
    RectTransformTest() : panel(Element("Panel", root(), {100, 100, 400, 200})) {}
    RectTransform& panel;
};

TEST_F(RectTransformTest, AnchorsPivotPositionAndSizePlaceTheRectangleInItsParent) {
    // For "top-right corner" the anchor is (500, 300), the position moves it to (490, 290), and a
    // pivot of (1, 1) puts the 50x50 rectangle's upper right corner there, hence (440, 240). With
    // stretched anchors sizeDelta is added to the anchored span: 400 - 20 = 380.
    const PlacementCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 175, 100, 50}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {110, 110, 380, 180}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {440, 240, 50, 50}},
        {"stretched across", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 0}, {0, 40}, {100, 200, 400, 40}},
        {"quarter anchor", {0.25f, 0.5f}, {0.25f, 0.5f}, {0, 0}, {10, -20}, {60, 30}, {210, 180, 60, 30}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rt = Element(c.name, panel, {});
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(rt.WorldBounds(), c.expected);
        EXPECT_EQ(rt.anchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(RectTransformTest, OffsetsAreTheCornersRelativeToTheAnchors) {
    RectTransform& rt = Element("Inset", panel, {});
    rt.SetAnchors({0, 0}, {1, 1});
    // A lopsided pivot shows that the offsets do not depend on it: the corners are (100 + 10, 100
    // + 20) and (500 - 30, 300 - 40), which gives 360x140.
    rt.SetPivot({0.3f, 0.8f});
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    ExpectRect(rt.WorldBounds(), {110, 120, 360, 140});
    EXPECT_NEAR(rt.offsetMin().x, 10, 1e-4f);
    EXPECT_NEAR(rt.offsetMax().y, -40, 1e-4f);
    // sizeDelta is offsetMax minus offsetMin: -30 - 10 = -40.
    EXPECT_NEAR(rt.sizeDelta().x, -40, 1e-4f);
}

TEST_F(RectTransformTest, APopUpPlacedUnderAParentFillsIt) {
    // Made elsewhere (scaled and moved), then placed the way pop-ups are: parent, scale 1, position 0, offsets 0.
    auto* popUp = GameObject::Create("PopUp");
    popUp->transform().SetPosition({37, 52, 0});
    popUp->transform().SetLocalScale({0.5f, 0.5f, 1});
    auto* rt = popUp->AddComponent<RectTransform>();
    rt->SetSizeDelta({300, 300});

    popUp->transform().SetParent(&panel.transform());
    popUp->transform().SetLocalScale({1, 1, 1});
    popUp->transform().SetLocalPosition({0, 0, 0});
    rt->SetAnchors({0, 0}, {1, 1});
    // With the anchors on the parent's corners, zero offsets make the size equal to the parent's
    // and so override the 300x300 set earlier.
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    ExpectRect(rt->WorldBounds(), panel.WorldBounds());
}

TEST_F(RectTransformTest, AMoveThroughTheTransformIsAdoptedAndChildrenFollowTheirAnchors) {
    RectTransform& corner = Element("Corner", panel, {});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({20, 20});
    corner.SetAnchoredPosition({-5, -5});

    // A tween moves the transform; the anchored position reads the move.
    Vector3 local = corner.transform().localPosition();
    // The anchored y was -5, so a move of -25 must read back as -30.
    corner.transform().SetLocalPosition({local.x, local.y - 25, local.z});
    EXPECT_NEAR(corner.anchoredPosition().y, -30, 1e-4f);

    // The parent grows: the corner element stays at its anchored offset from the new corner.
    panel.SetSizeDelta({500, 300});
    // The panel grows from its lower left corner, so its upper right one is now (600, 400); the
    // earlier move of -25 is still part of the offset.
    ExpectRect(corner.WorldBounds(), {100 + 500 - 5 - 20, 100 + 300 - 30 - 20, 20, 20});
}

struct ScaleCase {
    Vector2 screen;
    float match;
    float expected;
};

TEST(CanvasScale, BlendsWidthAndHeightRatiosInLogSpace) {
    // At 1600x600 the ratios are 2 and 1. Halfway in log space gives the square root of 2, where a
    // plain average would give 1.5.
    const ScaleCase cases[] = {
        {{1600, 1200}, 0, 2}, {{1600, 600}, 0, 2}, {{1600, 600}, 1, 1},
        {{1600, 600}, 0.5f, std::sqrt(2.0f)}, {{600, 800}, 0, 0.75f}, {{600, 800}, 1, 4.0f / 3},
    };
    for (const ScaleCase& c : cases)
        EXPECT_NEAR(Canvas::ScaleForScreen(c.screen, {800, 600}, c.match), c.expected, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

TEST(CanvasScale, ExpandKeepsTheWholeReferenceOnScreenWhateverTheShape) {
    const Vector2 reference{720, 1280};
    const Vector2 screens[] = {{720, 1280}, {1080, 2400}, {1280, 720}, {1920, 1080}, {600, 800}, {2560, 1080}};
    for (Vector2 screen : screens) {
        // The smaller ratio wins: 2560x1080 has 3.56 across and 0.84 up, so the logical height is
        // exactly 1280 and the width about 3034, more than the reference needs.
        Vector2 logical = screen / Canvas::ExpandScaleForScreen(screen, reference);
        EXPECT_GE(logical.x, reference.x - 1e-3f) << screen.x << "x" << screen.y;
        EXPECT_GE(logical.y, reference.y - 1e-3f) << screen.x << "x" << screen.y;
        EXPECT_TRUE(std::fabs(logical.x - reference.x) < 1e-3f || std::fabs(logical.y - reference.y) < 1e-3f)
            << "one side is matched exactly: " << screen.x << "x" << screen.y;
    }
    // A zero width would otherwise give a scale of 0, which callers could not divide by.
    EXPECT_EQ(Canvas::ExpandScaleForScreen({0, 720}, reference), 1) << "a screen not there yet";
}

TEST_F(RectTransformTest, AnExpandingCanvasLaysOutLandscapeByTheHeight) {
    canvas->referenceResolution = {800, 600};
    canvas->screenMatchMode = CanvasScreenMatch::Expand;
    RectTransform& full = Element("Full", root(), {});
    full.SetAnchors({0, 0}, {1, 1});
    full.SetSizeDelta({0, 0});
    Screen::SetSize(2400, 900);  // 3x the width, 1.5x the height
    Step();
    EXPECT_NEAR(canvas->scaleFactor(), 1.5f, 1e-5f);
    // In canvas units: 2400 / 1.5 = 1600, twice the reference width, while the height matches it
    // exactly.
    EXPECT_NEAR(full.rect().width, 1600, 1e-3f);
    EXPECT_NEAR(full.rect().height, 600, 1e-3f);
}

TEST_F(RectTransformTest, TheCanvasCoversTheScreenAtItsScale) {
    RectTransform& full = Element("Full", root(), {});
    full.SetAnchors({0, 0}, {1, 1});
    full.SetSizeDelta({0, 0});
    RectTransform& button = Element("Button", root(), {10, 10, 100, 50});

    Screen::SetSize(1600, 1200);  // twice the reference resolution
    Step();
    EXPECT_NEAR(canvas->scaleFactor(), 2, 1e-5f);
    ExpectRect(full.WorldBounds(), {0, 0, 1600, 1200});
    // Position and size both double with the canvas scale.
    ExpectRect(button.WorldBounds(), {20, 20, 200, 100});
}

}  // namespace
