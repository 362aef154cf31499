// Punches, shakes and Catmull-Rom paths.
#include "engine/tween/CatmullRomPath.h"
#include "tests/engine/tween/TweenTest.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace engine;
using velmora_test::TweenTest;

namespace {

struct PunchCase {
    int vibrato;
    float elasticity;
    bool swingsBack;  // passes the start on the far side
};

TEST_F(TweenTest, PunchSwingsOutAndComesBackExactly) {
    // Elasticity decides whether the object passes its start: with 0 it stays on the punch's side,
    // even at vibrato 10.
    const PunchCase cases[] = {{10, 1, true}, {10, 0, false}, {0, 0, false}, {1, 1, true}};
    for (const PunchCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "vibrato " << c.vibrato << " elasticity " << c.elasticity);
        GameObject* go = Make("Punched", {1, 1, 1});
        Tweens::PunchPosition(go->transform(), {2, 0, 0}, 1.0f, c.vibrato, c.elasticity).SetEase(Ease::Linear);
        float high = 1, low = 1;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            high = std::max(high, X(go));
            low = std::min(low, X(go));
        }
        // The start at 1 plus the punch of 2 peaks at 3. Frames sample the curve and may miss its
        // very top, hence the tolerance.
        EXPECT_NEAR(high, 3.0f, 0.05f);
        // The margin of 0.1 keeps rounding near the start from counting as a swing back.
        EXPECT_EQ(low < 1.0f - 0.1f, c.swingsBack);
        // The swing to the far side may be as long as the punch but no longer, so x never falls
        // below -1.
        EXPECT_GE(low, 1.0f - 2.0f);
        // Compared exactly, because a punch that ended slightly off would let an object drift a
        // little with each repeat.
        EXPECT_EQ(go->transform().localPosition(), Vector3(1, 1, 1));
        DestroyImmediate(go);
    }
}

TEST_F(TweenTest, ScaleAndRotationPunchesReturnToTheirStart) {
    GameObject* go = Make("Label");
    // A start other than 0 shows that the rotation punch is added to the angle and returns to it,
    // not to 0.
    go->transform().SetLocalRotation(15);
    Tweens::PunchScale(go->transform(), {0.2f, 0.2f, 0.2f}, 1.0f, 1, 1);
    Tweens::PunchRotation(go->transform(), 30, 1.0f);
    StepSeconds(0.1);
    // After a tenth of the time the label must have covered more than half of the 0.2 punch.
    EXPECT_GT(go->transform().localScale().x, 1.1f);
    StepSeconds(0.9);
    EXPECT_EQ(go->transform().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(go->transform().localRotation(), 15.0f);
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndFadesToTheStart) {
    GameObject* go = Make("Shaken", {3, 4, 7});
    // The strength is given for each axis, 1 across and 0.5 up. Depth is not shaken, so z must
    // stay exactly 7.
    Tweens::ShakePosition(go->transform(), 1.0f, {1, 0.5f}).SetEase(Ease::Linear);
    float early = 0, late = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        Step();
        const Vector3 p = go->transform().position();
        EXPECT_LE(std::fabs(p.x - 3), 1.0f + 1e-4f);
        EXPECT_LE(std::fabs(p.y - 4), 0.5f + 1e-4f);
        EXPECT_EQ(p.z, 7.0f);
        const float away = Vector3::Distance(p, {3, 4, 7});
        // The first 20 frames hold the strong jumps, and frames 54 to 60 cover the last tenth of
        // the fade.
        if (frame <= 20) early = std::max(early, away);
        if (frame >= 54) late = std::max(late, away);
    }
    // The weaker axis has strength 0.5, so even a full jump straight up passes 0.45.
    EXPECT_GT(early, 0.45f);  // the first jump goes the full strength
    EXPECT_LT(late, 0.21f);   // the last tenth is within a fifth of it
    EXPECT_EQ(go->transform().position(), Vector3(3, 4, 7));
}

TEST_F(TweenTest, ShakeOptionsSnapToWholeNumbersAndShakeRotation) {
    GameObject* go = Make("Snapped", {10, 10});
    Tweens::ShakePosition(go->transform(), 1.0f, {5, 5}, {.vibrato = 20, .randomness = 180, .snapping = true});
    // Both shakes run on the same transform at once. This one does not fade, so it keeps its full
    // 30 degrees until the end and must still finish at exactly 0.
    Tweens::ShakeRotation(go->transform(), 1.0f, 30, {.fadeOut = false});
    bool moved = false;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        const Vector3 p = go->transform().position();
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
        EXPECT_LE(std::fabs(go->transform().localRotation()), 30.0f + 1e-3f);
        // Without this an object that never moved would pass all the checks for whole numbers.
        moved = moved || p.x != 10 || p.y != 10;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(go->transform().localRotation(), 0.0f);
}

TEST(CatmullRomPath, PassesThroughEveryPointAtConstantSpeed) {
    const std::vector<Vector3> points = {{0, 0, 0}, {3, 4, -1}, {6, 0, -2}, {10, 2, -2}};
    const CatmullRomPath path(points, PathMode::TopDown2D, 40);
    EXPECT_EQ(path.PointAt(0), points.front());
    EXPECT_EQ(path.PointAt(1), points.back());
    // For each point, the smallest distance to any sample. It starts at the largest float so that
    // the first sample always replaces it.
    std::vector<float> nearest(points.size(), std::numeric_limits<float>::max());
    float lowest = 0, highest = 0;
    Vector3 previous = path.PointAt(0);
    float shortestStep = std::numeric_limits<float>::max(), longestStep = 0;
    // The path is at least 14.4 units long, so 2000 equal steps are about 0.0075 each. Some sample
    // then falls well within the 0.01 allowed around every point.
    for (int i = 1; i <= 2000; ++i) {
        const Vector3 p = path.PointAt(float(i) / 2000);
        for (size_t k = 0; k < points.size(); ++k) nearest[k] = std::min(nearest[k], Vector3::Distance(p, points[k]));
        lowest = std::min(lowest, p.z);
        highest = std::max(highest, p.z);
        // Speed is measured without depth, which this mode treats apart from the curve in x and y.
        const float step = Vector2::Distance(p.xy(), previous.xy());
        shortestStep = std::min(shortestStep, step);
        longestStep = std::max(longestStep, step);
        previous = p;
    }
    for (float d : nearest) EXPECT_LT(d, 0.01f);
    // The last two points share the depth -2. A spline through the depths would arrive there still
    // falling and dip below -2, which this check would catch.
    EXPECT_GE(lowest, -2.0f);  // depth runs straight between points in the 2D mode
    EXPECT_LE(highest, 0.0f);
    EXPECT_LT(longestStep / shortestStep, 1.1f);  // steadier with more resolution
}

TEST_F(TweenTest, PathTweenCarriesTheObjectThroughItsWaypoints) {
    GameObject* coin = Make("Coin", {0, 0, 0});
    const Vector3 middle = {2, 3, -1}, end = {5, 0, -1};
    // The list leaves out the start: the path begins where the object stands, here at the origin.
    Tweens::Path(coin->transform(), {middle, end}, 1.0f, PathMode::TopDown2D, 10)
        .SetEase(Ease::Linear)
        .OnComplete(Record("arrived"));
    float nearestToMiddle = std::numeric_limits<float>::max();
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // Frames need not land on the waypoint. Roughly 8 units in 60 frames is about 0.14 a
        // frame, so the closest frame is about 0.07 away at worst.
        nearestToMiddle = std::min(nearestToMiddle, Vector3::Distance(coin->transform().position(), middle));
    }
    EXPECT_LT(nearestToMiddle, 0.1f);  // within a frame's travel
    EXPECT_EQ(coin->transform().position(), end);
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace
