// The garage's bars tell the truth for every pair of cars rated apart: a car rated faster is faster on the
// flat, one rated stronger climbs at least as steep a hill, one rated softer rides softer springs.
#include "tests/game/vehicle/VehicleTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace vehicle_test {
namespace {

struct Measured {
    float topSpeed = 0;     // on the flat, m/s
    float steepestHill = 0; // degrees of the steepest slope it climbs 6 m up
};

// Each measurement drives in an engine of its own, so no road, car or speed carries over from one
// car or slope to the next.
class RatingTest : public VehicleTest {
protected:
    Measured Measure(const std::string& name) {
        Measured m;
        {
            // The old engine is reset first because make_unique alone would build the new one
            // while the old still lived.
            engine.reset();
            engine = std::make_unique<engine::Engine>();
            Restart();
            Ground({{-10, 0}, {400, 0}});
            CarController* car = MakeCar(name);
            // Six seconds of run-up, then the peak over 120 frames (2 s) counts. The peak starts
            // at 0, so a car that never moves forward scores 0.
            StepSeconds(6);
            for (int i = 0; i < 120; ++i) {
                Step();
                m.topSpeed = std::max(m.topSpeed, car->carRigidbody->velocity().x);
            }
        }
        // Tries 10, 12.5, 15 and so on up to 60 degrees and stops at the first failure, so a car
        // that climbs 15 but not 17.5 scores 15, and one that fails at 10 keeps 0.
        for (float degrees = 10; degrees <= 60; degrees += 2.5f) {
            if (!Climbs(name, degrees)) break;
            m.steepestHill = degrees;
        }
        return m;
    }
    bool Climbs(const std::string& name, float degrees) {
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        Restart();
        // The run follows from the fixed rise: at 45 degrees it is 6, so the crest lies at x = 8
        // and the car must pass x = 10, still active, within 10 s.
        float rise = 6, run = rise / std::tan(degrees * engine::Mathf::Deg2Rad);
        Ground({{-10, 0}, {2, 0}, {2 + run, rise}, {40 + run, rise}});
        CarController* car = MakeCar(name);
        return StepUntil([&] { return car->transform().position().x > 4 + run && car->isActive; }, 10);
    }
};

TEST_F(RatingTest, BarsFollowHowEachCarDrives) {
    // A copy of the list, since Measure replaces the engine while the loop walks it.
    std::vector<CarInfo> cars = GameManager::Instance()->firebaseSettings.CarInfoList;
    std::map<std::string, Measured> measured;
    for (const CarInfo& car : cars) measured[car.PrefabName] = Measure(car.PrefabName);
    for (const CarInfo& a : cars)
        for (const CarInfo& b : cars) {
            const Measured &ma = measured[a.PrefabName], &mb = measured[b.PrefabName];
            // Both orders of a pair come up, so testing one direction is enough; equal ratings
            // claim nothing.
            if (a.Speed > b.Speed) {
                EXPECT_GT(ma.topSpeed, mb.topSpeed) << a.PrefabName << " (Speed " << a.Speed << ") vs " << b.PrefabName
                                                    << " (Speed " << b.Speed << ")";
            }
            if (a.Power > b.Power) {
                // Equality is allowed because slopes go in 2.5 degree steps, and two cars of
                // different power can stop at the same one.
                EXPECT_GE(ma.steepestHill, mb.steepestHill) << a.PrefabName << " (Power " << a.Power << ") vs "
                                                            << b.PrefabName << " (Power " << b.Power << ")";
            }
            if (a.Suspension > b.Suspension) {
                for (CarWheelType wheel : {CarWheelType::Front, CarWheelType::Back}) {
                    const CarWheelInfo *wa = a.GetWheel(wheel), *wb = b.GetWheel(wheel);
                    ASSERT_TRUE(wa && wb) << a.PrefabName << " vs " << b.PrefabName;
                    EXPECT_LE(wa->SuspensionInfo.Frequency, wb->SuspensionInfo.Frequency)
                        << a.PrefabName << " (Suspension " << a.Suspension << ") vs " << b.PrefabName;
                    EXPECT_LE(wa->SuspensionInfo.DampingRatio, wb->SuspensionInfo.DampingRatio)
                        << a.PrefabName << " (Suspension " << a.Suspension << ") vs " << b.PrefabName;
                }
            }
        }
}

}  // namespace
}  // namespace vehicle_test
