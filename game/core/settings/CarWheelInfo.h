#pragma once
// One wheel kind of a car: its body mass and the wheel joint's suspension and motor.
#include "engine/json/FieldTable.h"

#include <utility>

namespace velmora {

enum class CarWheelType : int { Front = 0, Back = 1 };

struct WheelSuspensionInfo {
    float DampingRatio = 0;  // 0..1
    float Frequency = 0;     // oscillations per second
    float Angle = 0;         // degrees; the suspension axis in the car's frame

    static void Fields(engine::FieldTable<WheelSuspensionInfo>& t) {
        // Above half the physics step rate (60 Hz) a spring only shakes the car apart.
        t.Add("DampingRatio", &WheelSuspensionInfo::DampingRatio, {.min = 0, .max = 1})
            .Add("Frequency", &WheelSuspensionInfo::Frequency, {.min = 0.01, .max = 30})
            .Add("Angle", &WheelSuspensionInfo::Angle, {.min = -360, .max = 360});
    }
};

struct WheelMotorInfo {
    int MotorSpeed = 0;  // degrees per second; negative drives the car to the right
    int MotorForce = 0;  // the motor's maximum torque

    static void Fields(engine::FieldTable<WheelMotorInfo>& t) {
        t.Add("MotorSpeed", &WheelMotorInfo::MotorSpeed, {.min = -1e5, .max = 1e5})
            .Add("MotorForce", &WheelMotorInfo::MotorForce, {.min = 0, .max = 1e6});
    }
};

struct CarWheelInfo {
    CarWheelType WheelType = CarWheelType::Front;
    float Mass = 0;
    WheelSuspensionInfo SuspensionInfo;
    WheelMotorInfo MotorInfo;

    static void Fields(engine::FieldTable<CarWheelInfo>& t) {
        t.Add("WheelType", &CarWheelInfo::WheelType)
            .Add("Mass", &CarWheelInfo::Mass, {.min = 0.01, .max = 1e4})
            .Add("SuspensionInfo", &CarWheelInfo::SuspensionInfo)
            .Add("MotorInfo", &CarWheelInfo::MotorInfo);
    }
};

}  // namespace velmora

template <> struct engine::EnumNames<velmora::CarWheelType> {
    static constexpr std::pair<velmora::CarWheelType, const char*> entries[] = {{velmora::CarWheelType::Front, "Front"},
                                                                                {velmora::CarWheelType::Back, "Back"}};
};
