/*
 * Emits one burst of four particles from an element without width or height, then checks the
 * triangles drawn, the touch test and the particles' lifetime. The frames stepped first are what
 * emit the burst, so the count is asserted before anything else is judged.
 */
#include "engine/core/Time.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiParticles.h"
#include "tests/engine/ui/UiTest.h"

#include <cmath>

namespace velmora_test {
namespace {

using namespace engine;

class UiParticlesTest : public UiTest {};

TEST_F(UiParticlesTest, ParticlesDrawAroundTheirElementAndNeverTakeATouch) {
    auto* burst = Add<UiParticles>("Burst", root(), {300, 200, 0, 0});
    // With no steady emission the burst is the only source, so the count is exactly 4.
    burst->emissionRate = 0;
    burst->bursts = {{0, 4}};
    burst->startSpeed = {0, 0};
    burst->startSize = {10, 10};
    Step(2);
    ASSERT_EQ(burst->particleCount(), 4);
    UiDrawList list;
    burst->Draw(list, burst->CurrentPlacement());
    ASSERT_EQ(list.commands().size(), 1u);
    const std::vector<UiVertex>& vertices = list.commands()[0].vertices;
    ASSERT_EQ(vertices.size(), 24u) << "two triangles a particle";
    for (const UiVertex& v : vertices) {
        // Still particles of size 10 centred on (300, 200) have their corners at x 295 or 305 and
        // y 195 or 205.
        EXPECT_NEAR(std::abs(v.position.x - 300), 5, 1e-3f);
        EXPECT_NEAR(std::abs(v.position.y - 200), 5, 1e-3f);
    }
    EXPECT_FALSE(burst->HitTest({300, 200}, burst->CurrentPlacement().toWorld));
}

TEST_F(UiParticlesTest, ParticlesRunOnRealTimeWhileTheGameIsPaused) {
    auto* burst = Add<UiParticles>("Burst", root(), {300, 200, 0, 0});
    burst->emissionRate = 0;
    burst->bursts = {{0, 4}};
    burst->startLifetime = {0.5f, 0.5f};
    Time::SetTimeScale(0);
    Step(2);
    ASSERT_EQ(burst->particleCount(), 4);
    // Longer than the 0.5 s lifetime; on game time, stopped by the zero scale, all four would
    // still be there.
    StepSeconds(0.6);
    EXPECT_EQ(burst->particleCount(), 0) << "they lived their half second of real time";
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace velmora_test
