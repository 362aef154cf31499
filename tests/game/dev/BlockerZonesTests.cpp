// The autoplayer's road over a drawing blocker: a finger entering the area would end the stroke, so the
// road the planner gives keeps out of it and still bridges what lies under it.
#include "game/dev/BlockerZones.h"
#include "game/dev/RoadPlanner.h"

#include <gtest/gtest.h>

namespace {

using velmora::BlockerZones;
using velmora::GroundSample;
using velmora::RoadPlanner;

// Flat ground at 0 from x 0 to 40 every 0.25 m, with a gap from 12 to 20.
std::vector<GroundSample> GroundWithAGap() {
    std::vector<GroundSample> samples;
    for (int i = 0; i <= 160; ++i) {
        float x = 0.25f * float(i);
        samples.push_back({x, x > 12 && x < 20 ? std::nullopt : std::optional<float>(0)});
    }
    return samples;
}

std::vector<engine::Vector2> StrokeAvoiding(const std::vector<engine::Rect>& areas) {
    auto ground = GroundWithAGap();
    BlockerZones zones;
    zones.SetAreas(areas);
    zones.Raise(ground);
    RoadPlanner planner;
    return planner.NextStroke(planner.Plan(ground, 0), ground, 100).points;
}

TEST(BlockerZones, TheRoadOverAGapPassesAboveTheAreaOverItAndStillReachesTheFarSide) {
    const engine::Rect area{12.5f, -6, 7, 6.5f};  // from the gap's floor to half a metre over the road
    auto stroke = StrokeAvoiding({area});
    ASSERT_FALSE(stroke.empty());
    EXPECT_LT(stroke.front().x, 12);
    EXPECT_GT(stroke.back().x, 20);
    for (engine::Vector2 p : stroke) {
        bool overArea = p.x >= area.xMin() - BlockerZones::kMargin && p.x <= area.xMax() + BlockerZones::kMargin;
        if (overArea) EXPECT_GE(p.y, area.yMax() + BlockerZones::kClear - 1e-3f) << "at x " << p.x;
    }
}

TEST(BlockerZones, AnAreaUnderGroundTheCarDrivesOnAsksForNoRoad) {
    const engine::Rect belowTheRoad{24, -5, 6, 4};
    auto ground = GroundWithAGap();
    BlockerZones zones;
    zones.SetAreas({belowTheRoad});
    zones.Raise(ground);
    for (const GroundSample& sample : ground) EXPECT_FALSE(sample.clearAbove) << "at x " << sample.x;
}

}  // namespace
