// The probe's kept readings: reused only where they still answer the question asked, dropped when told.
#include "game/dev/GroundProbe.h"
#include "tests/game/vehicle/VehicleTest.h"

#include <gtest/gtest.h>

namespace dev_test {
namespace {

using vehicle_test::VehicleTest;
using velmora::GroundProbe;
using velmora::GroundSample;

// At x 1 there are two surfaces, the ground at 0 and the plank at 5, so the height found depends
// on the vertical span asked for.
class GroundProbeTest : public VehicleTest {
protected:
    GroundProbeTest() {
        Ground({{-10, 0}, {10, 0}});
        Ground({{0, 5}, {2, 5}}, "Plank");
        Step();
    }
    // With a grid of 0.5 the narrow span holds the single point 1.0, which a float represents
    // exactly, so comparing with == works. The empty result means that no ground was found there.
    static std::optional<float> HeightAt1(GroundProbe& probe, float top, float bottom) {
        for (const GroundSample& s : probe.Scan(0.9f, 1.1f, top, bottom))
            if (s.x == 1.0f) return s.height;
        return std::nullopt;
    }
};

TEST_F(GroundProbeTest, ScansTheGridAndAnswersANarrowerSpanOnlyFromReadingsInsideIt) {
    GroundProbe probe(0.5f);
    std::vector<GroundSample> samples = probe.Scan(-0.2f, 2.6f, 10, -10);
    ASSERT_EQ(samples.size(), 6u);  // 0, 0.5 ... 2.5
    EXPECT_FLOAT_EQ(samples.front().x, 0.0f);
    EXPECT_NEAR(*samples[2].height, 5, 1e-3f);
    EXPECT_NEAR(*samples[5].height, 0, 1e-3f);
    // The kept reading at x 1 is 5, above this span's top of 3, so it cannot answer and the ground
    // has to be read again.
    EXPECT_NEAR(*HeightAt1(probe, 3, -10), 0, 1e-3f) << "the plank lies above this span";
    EXPECT_NEAR(*HeightAt1(probe, 8, -10), 5, 1e-3f);
    EXPECT_FALSE(HeightAt1(probe, 3, 1)) << "nothing between 3 and 1";
}

TEST_F(GroundProbeTest, KeptReadingsLastUntilForgottenOrOld) {
    // The second argument is the age in frames up to which a reading is reused.
    GroundProbe probe(0.5f, 10);
    EXPECT_NEAR(*HeightAt1(probe, 20, -10), 5, 1e-3f);
    engine::GameObject* bridge = Ground({{0, 8}, {2, 8}}, "Bridge")->gameObject();
    Step();
    EXPECT_NEAR(*HeightAt1(probe, 20, -10), 5, 1e-3f) << "kept";
    // The new bridge at 8 is seen only after its stretch is forgotten.
    probe.Forget(0, 2);
    EXPECT_NEAR(*HeightAt1(probe, 20, -10), 8, 1e-3f);
    engine::DestroyImmediate(bridge);
    // Eleven frames exceed the limit of 10, so the vanished bridge is dropped without a call to
    // Forget.
    Step(11);
    EXPECT_NEAR(*HeightAt1(probe, 20, -10), 5, 1e-3f) << "read again once old";
}

}  // namespace
}  // namespace dev_test
