// The autoplayer's road: drawn where the ground is missing, too steep or falls away, and nowhere else.
#include "game/dev/RoadPlanner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using velmora::GroundSample;
using velmora::RoadPlanner;

// Ground from x 0 to 40 every 0.25 m; `height` answers nothing where there is none.
std::vector<GroundSample> Ground(const std::function<std::optional<float>(float)>& height) {
    std::vector<GroundSample> samples;
    // This gives 161 samples. Multiples of 0.25 are exact in a float, so conditions such as x < 10
    // switch precisely at the intended sample.
    for (int i = 0; i <= 160; ++i) samples.push_back({0.25f * float(i), height(0.25f * float(i))});
    return samples;
}

// The steepest slope up or down, as a positive number. Successive points must differ in x, since
// it is the divisor; a stroke of fewer than two points gives 0.
float MaxSlope(const std::vector<engine::Vector2>& stroke) {
    float worst = 0;
    for (size_t i = 1; i < stroke.size(); ++i)
        worst = std::max(worst, std::fabs((stroke[i].y - stroke[i - 1].y) / (stroke[i].x - stroke[i - 1].x)));
    return worst;
}

TEST(RoadPlanner, FlatOrGentleGroundNeedsNothing) {
    RoadPlanner planner;
    // The steepest of these is the sine, whose slope reaches 0.3 at its crossings, so neither a
    // long climb nor small waves may trigger a stroke.
    for (auto ground : {Ground([](float) { return 0.0f; }), Ground([](float x) { return 0.2f * x; }),
                        Ground([](float x) { return 0.3f * std::sin(x); })}) {
        auto plan = planner.Plan(ground, *ground.front().height);
        velmora::PlannedStroke stroke = planner.NextStroke(plan, ground, 100);
        EXPECT_TRUE(stroke.points.empty());
        // No points together with complete means that no road is needed. No points without
        // complete means that road is needed but out of view, as in the drop test.
        EXPECT_TRUE(stroke.complete);
    }
}

TEST(RoadPlanner, AGapIsBridgedFromGroundToGroundWithoutSteepSlopes) {
    RoadPlanner planner;
    auto ground = Ground([](float x) -> std::optional<float> {
        // The bounds are strict, so the samples at 10 and 18 still have ground and the stroke has
        // edges to rest on.
        if (x > 10 && x < 18) return std::nullopt;
        return 0.0f;
    });
    velmora::PlannedStroke planned = planner.NextStroke(planner.Plan(ground, 0), ground, 100);
    EXPECT_TRUE(planned.complete);
    const auto& stroke = planned.points;
    ASSERT_FALSE(stroke.empty());
    // The tolerance of 0.3 covers one sample spacing of 0.25, because the ends fall on samples.
    EXPECT_LE(stroke.front().x, 10 - planner.settings.leadIn + 0.3f) << "it starts on the near side";
    EXPECT_GE(stroke.back().x, 18 + planner.settings.runOut - 0.3f) << "and ends on the far side";
    EXPECT_NEAR(stroke.front().y, -planner.settings.sink, 1e-4f) << "lying on the ground where it meets it";
    EXPECT_NEAR(stroke.back().y, -planner.settings.sink, 1e-4f);
    EXPECT_LE(MaxSlope(stroke), planner.settings.maxUpSlope + 0.02f);
    // Neighbouring points must lie between 0.24 and 0.76 apart in x, so the stroke runs steadily
    // forward and never doubles back.
    for (size_t i = 1; i < stroke.size(); ++i) EXPECT_NEAR(stroke[i].x - stroke[i - 1].x, 0.5f, 0.26f);
}

TEST(RoadPlanner, AWallTooSteepGetsARampStartingEarlyEnough) {
    RoadPlanner planner;
    // The wall rises at a slope of 1.5 from x 20 and reaches its top of 4 at about 22.7.
    auto ground = Ground([](float x) { return x < 20 ? 0.0f : std::min(4.0f, (x - 20) * 1.5f); });
    auto stroke = planner.NextStroke(planner.Plan(ground, 0), ground, 100).points;
    ASSERT_FALSE(stroke.empty());
    EXPECT_LT(stroke.front().x, 10) << "far enough before the wall to climb it gently";
    EXPECT_GE(stroke.back().y, 3.5f) << "up on the top";
    EXPECT_LE(MaxSlope(stroke), planner.settings.maxUpSlope + 0.03f);
}

TEST(RoadPlanner, ADropIsEasedDownAndOnlyTheVisiblePartIsDrawn) {
    RoadPlanner planner;
    auto ground = Ground([](float x) { return x < 10 ? 3.0f : 0.0f; });
    auto plan = planner.Plan(ground, 3);
    auto full = planner.NextStroke(plan, ground, 100).points;
    ASSERT_FALSE(full.empty());
    // Coming down 3 m at the steepest allowed slope takes 3 / maxDownSlope metres beyond the edge
    // at 10; one metre is allowed for the ends.
    EXPECT_GT(full.back().x, 10 + 3 / planner.settings.maxDownSlope - 1);
    // The last argument is the x up to which the road may be drawn. 100 lies beyond the sampled 40
    // and shows everything, while 14 cuts the stroke in the middle of the descent.
    velmora::PlannedStroke visible = planner.NextStroke(plan, ground, 14);
    ASSERT_FALSE(visible.points.empty());
    EXPECT_LE(visible.points.back().x, 14.0f);
    EXPECT_FALSE(visible.complete) << "more follows as it comes into view";
    EXPECT_LE(MaxSlope(full), planner.settings.maxDownSlope + 0.03f);
    // At 8.5 the view ends before the edge at 10, so the planner waits instead of returning a
    // useless piece.
    velmora::PlannedStroke hidden = planner.NextStroke(plan, ground, 8.5f);
    EXPECT_TRUE(hidden.points.empty());
    EXPECT_FALSE(hidden.complete) << "needed, but not yet in view";
}

TEST(RoadPlanner, AbruptStartFromTheAirFollowsTheCarsHeight) {
    RoadPlanner planner;
    auto ground = Ground([](float x) -> std::optional<float> {
        if (x < 12) return std::nullopt;
        return -1.0f;
    });
    // No ground exists under the start, so the height passed to Plan, 0.5, is the only thing the
    // road can begin from. It starts there at x 0 and leads on to the ground at -1.
    auto stroke = planner.NextStroke(planner.Plan(ground, 0.5f), ground, 100).points;
    ASSERT_FALSE(stroke.empty());
    EXPECT_NEAR(stroke.front().x, 0, 1e-4f);
    EXPECT_NEAR(stroke.front().y, 0.5f, 0.05f);
}

}  // namespace
