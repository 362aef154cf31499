// The garage's bars tell the truth: a car rated faster is faster on the flat, one rated clearly stronger
// climbs at least as steep a hill (grip and weight have their say too), one rated softer rides a softer spring.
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

class RatingTest : public VehicleTest {
protected:
    Measured Measure(const std::string& name) {
        Measured m;
        {
            engine.reset();
            engine = std::make_unique<engine::Engine>();
            Restart();
            Ground({{-10, 0}, {400, 0}});
            CarController* car = MakeCar(name);
            StepSeconds(6);
            for (int i = 0; i < 120; ++i) {
                Step();
                m.topSpeed = std::max(m.topSpeed, car->carRigidbody->velocity().x);
            }
        }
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
        float rise = 6, run = rise / std::tan(degrees * engine::Mathf::Deg2Rad);
        Ground({{-10, 0}, {2, 0}, {2 + run, rise}, {40 + run, rise}});
        CarController* car = MakeCar(name);
        return StepUntil([&] { return car->transform().position().x > 4 + run && car->isActive; }, 10);
    }
};

TEST_F(RatingTest, BarsFollowHowEachCarDrives) {
    std::vector<CarInfo> cars = GameManager::Instance()->firebaseSettings.CarInfoList;
    std::map<std::string, Measured> measured;
    for (const CarInfo& car : cars) measured[car.PrefabName] = Measure(car.PrefabName);
    for (const CarInfo& a : cars)
        for (const CarInfo& b : cars) {
            const Measured &ma = measured[a.PrefabName], &mb = measured[b.PrefabName];
            if (a.Speed >= b.Speed + 5) {
                EXPECT_GT(ma.topSpeed, mb.topSpeed) << a.PrefabName << " (Speed " << a.Speed << ") vs " << b.PrefabName
                                                    << " (Speed " << b.Speed << ")";
            }
            if (a.Power >= b.Power + 20) {
                EXPECT_GE(ma.steepestHill, mb.steepestHill) << a.PrefabName << " (Power " << a.Power << ") vs "
                                                            << b.PrefabName << " (Power " << b.Power << ")";
            }
            const CarWheelInfo *fa = a.GetWheel(CarWheelType::Front), *fb = b.GetWheel(CarWheelType::Front);
            if (a.Suspension > b.Suspension) {
                EXPECT_LE(fa->SuspensionInfo.Frequency, fb->SuspensionInfo.Frequency) << a.PrefabName << " vs " << b.PrefabName;
            }
        }
}

}  // namespace
}  // namespace vehicle_test
