/*
 * Drives a physics car over the demo terrain and checks that no part of it sinks below the ground.
 * ground_at works out the surface height from the blocks' own lines, apart from the physics, and
 * each frame compares every car part with it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/terrain/DemoTerrainSupport.h"
#include "tests/support/PlainCar.h"

namespace terrain_test {
namespace {

using engine::Vector2;

class Drive : public DemoTerrainTest {
protected:
    // World height of the live ground under x, or NaN where no live block covers it.
    float ground_at(float x) const {
        // Walks the right-hand links from the first live block and stops after the last, so a
        // block linked beyond it does not count as live.
        for (Block* b = terrain->active_blocks.first.Get(); b; b = b->right.Get()) {
            float left = b->transform().position().x;
            if (x >= left && x <= left + b->width()) {
                const Points& p = b->points;
                for (size_t i = 0; i + 1 < p.size(); ++i) {
                    if (x - left > p[i + 1].x) continue;
                    // The first segment whose right end is not left of x holds the point; t is the
                    // share of that segment covered, used to interpolate the height linearly.
                    float t = (x - left - p[i].x) / (p[i + 1].x - p[i].x);
                    return b->transform().position().y + p[i].y + t * (p[i + 1].y - p[i].y);
                }
            }
            if (b == terrain->active_blocks.last.Get()) break;
        }
        return std::nanf("");
    }
};

TEST_F(Drive, APlainCarDrivesTwoKilometresWithoutFallingThrough) {
    load_demo();
    Step(1);
    velmora_test::PlainCar car = velmora_test::MakePlainCar({2, ground_at(2) + 1.5f}, {-1100, 120});
    // The terrain follows its agent, so new ground appears ahead only if the car replaces the one
    // set by load_demo.
    terrain->agent = car.body->gameObject();
    int frames = 0;
    float lowest_clearance = 1e9f;
    // 24000 frames, or 400 seconds at 60 frames a second, so a stuck car ends the loop and fails
    // below.
    const int limit = 60 * 400;
    while (car.body->position().x < 2000 && frames < limit) {
        Step(1);
        ++frames;
        for (engine::Rigidbody2D* part : car.parts) {
            Vector2 p = part->position();
            float ground = ground_at(p.x);
            // Checked before the height: a NaN would fail the comparison below as well, but report
            // a fall instead of missing ground.
            ASSERT_FALSE(std::isnan(ground)) << "no live ground under the car at x " << p.x;
            lowest_clearance = std::min(lowest_clearance, p.y - ground);
            ASSERT_GT(p.y, ground - 0.05f) << part->gameObject()->name << " fell through at x " << p.x << ", frame " << frames;
        }
    }
    EXPECT_GE(car.body->position().x, 2000) << "stuck after " << frames / 60 << " s";
    EXPECT_GE(terrain->index(), 90) << "blocks made on the way, ramps included";
    RecordProperty("seconds", frames / 60);
    RecordProperty("lowest_clearance", std::to_string(lowest_clearance));
}

TEST_F(Drive, ACarDroppedFromHeightLandsOnTheGround) {
    load_demo();
    Step(1);
    velmora_test::PlainCar car = velmora_test::MakePlainCar({30, ground_at(30) + 15}, {-1100, 120});
    // Every part gets the same speed, so the car falls as a whole and hits the ground harder than
    // by gravity alone.
    for (auto* part : car.parts) part->SetVelocity({0, -20});
    for (int frame = 0; frame < 180; ++frame) {
        Step(1);
        // Three seconds of frames. Where no live block lies under a part, ground_at gives NaN and
        // the comparison fails too.
        for (engine::Rigidbody2D* part : car.parts)
            ASSERT_GT(part->position().y, ground_at(part->position().x) - 0.05f) << "frame " << frame;
    }
    EXPECT_LT(std::fabs(car.body->velocity().y), 1.0f) << "settled on the ground";
}

}  // namespace
}  // namespace terrain_test
