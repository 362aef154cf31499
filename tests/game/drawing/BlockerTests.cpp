/*
 * Checks that a blocker area on screen keeps strokes from laying road and tells the player so, and
 * that it stops counting once it is off screen or destroyed. A test places a blocker, steps a
 * frame so that the line controller lists it, then plays finger strokes inside and outside its
 * area. The outcome is read from the controller's list and flag, the points of the living lines
 * and the logged hints.
 */
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/drawing/DrawingBlockerController.h"
#include "tests/game/drawing/DrawingTest.h"

namespace velmora_test {
namespace {

class Blockers : public DrawingTest {
protected:
    // A 4 x 4 area centred at `at`, drawn so that the camera notices it.
    engine::GameObject* AddBlocker(engine::Vector2 at) {
        engine::GameObject* blocker = engine::GameObject::Create("DrawingBlocker");
        blocker->tag = "DrawingBlocker";
        blocker->transform().SetPosition({at.x, at.y, 1});
        auto texture = engine::Texture::FromSvg(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#e74c3c"/></svg>)");
        // 100 pixels at 25 pixels a unit make the sprite 4 units wide, the same as the collider
        // below.
        blocker->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, 25);
        auto* box = blocker->AddComponent<engine::BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({4, 4});
        blocker->AddComponent<velmora::DrawingBlockerController>();
        return blocker;
    }
    bool Listed(engine::GameObject* blocker) const {
        for (const auto& b : lines->drawBlockerList)
            if (b.Get() == blocker) return true;
        return false;
    }
    int PointsDrawn() const {
        int points = 0;
        for (engine::GameObject* line : Lines()) points += RendererOf(line)->positionCount();
        return points;
    }
};

TEST_F(Blockers, ABlockedTouchDrawsNothingAndHintsOncePerFiveSeconds) {
    engine::GameObject* blocker = AddBlocker({6, 0});
    Step(1);
    ASSERT_TRUE(Listed(blocker)) << "listed once on screen";

    Script().Press(ScreenOf({6, 0}));
    Step(1);
    EXPECT_TRUE(lines->isBlocked);
    Script().Path({ScreenOf({7, 1})}, 10).Release();
    Step(12);
    EXPECT_EQ(PointsDrawn(), 0);
    EXPECT_FALSE(lines->isBlocked) << "recomputed once nothing is pressed";
    EXPECT_EQ(HintCount("ui.tween.drawblocker"), 1);

    StepSeconds(2);
    Stroke({{5, -1}, {7, 1}}, 10);
    EXPECT_EQ(HintCount("ui.tween.drawblocker"), 1) << "no second hint within 5 seconds";

    // By now over 6 seconds have passed since the first hint but only about 4 since the refused
    // stroke, so a stroke that gave no hint must not restart the 5 seconds.
    StepSeconds(4);
    Stroke({{5, -1}, {7, 1}}, 10);
    EXPECT_EQ(HintCount("ui.tween.drawblocker"), 2);
    EXPECT_EQ(PointsDrawn(), 0);

    Stroke({{-8, 0}, {-2, 0}}, 10);
    EXPECT_EQ(PointsDrawn(), 11) << "drawing elsewhere goes on";
}

TEST_F(Blockers, ABlockerOffScreenNoLongerBlocksItsFormerArea) {
    engine::GameObject* blocker = AddBlocker({6, 0});
    Step(1);
    ASSERT_TRUE(Listed(blocker));
    // Taken before the camera moves: the later stroke must press the same pixels, not the same
    // world point.
    engine::Vector2 formerArea = ScreenOf({6, 0});

    // The view is about 35.6 units wide, so around x = 60 it reaches from 42 to 78 and the blocker
    // at 4 to 8 is out.
    camera->transform().SetPosition({60, 0, -10});
    Step(1);
    EXPECT_FALSE(Listed(blocker));
    Script().Press(formerArea).Wait(1).Path({formerArea + engine::Vector2{40, 20}}, 10).Release();
    Step(13);
    EXPECT_EQ(PointsDrawn(), 11);

    camera->transform().SetPosition({0, 0, -10});
    Step(1);
    EXPECT_TRUE(Listed(blocker)) << "back on screen, back in the list";
    engine::DestroyImmediate(blocker);
    Stroke({{5, -1}, {7, 1}}, 10);
    EXPECT_EQ(PointsDrawn(), 22) << "a destroyed blocker blocks nothing";
}

}  // namespace
}  // namespace velmora_test
