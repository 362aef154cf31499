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
        t.Add("DampingRatio", &WheelSuspensionInfo::DampingRatio)
            .Add("Frequency", &WheelSuspensionInfo::Frequency)
            .Add("Angle", &WheelSuspensionInfo::Angle);
    }
};

struct WheelMotorInfo {
    int MotorSpeed = 0;  // degrees per second; negative drives the car to the right
    int MotorForce = 0;  // the motor's maximum torque

    static void Fields(engine::FieldTable<WheelMotorInfo>& t) {
        t.Add("MotorSpeed", &WheelMotorInfo::MotorSpeed).Add("MotorForce", &WheelMotorInfo::MotorForce);
    }
};

struct CarWheelInfo {
    CarWheelType WheelType = CarWheelType::Front;
    float Mass = 0;
    WheelSuspensionInfo SuspensionInfo;
    WheelMotorInfo MotorInfo;

    static void Fields(engine::FieldTable<CarWheelInfo>& t) {
        t.Add("WheelType", &CarWheelInfo::WheelType)
            .Add("Mass", &CarWheelInfo::Mass)
            .Add("SuspensionInfo", &CarWheelInfo::SuspensionInfo)
            .Add("MotorInfo", &CarWheelInfo::MotorInfo);
    }
};

}  // namespace velmora

template <> struct engine::EnumNames<velmora::CarWheelType> {
    static constexpr std::pair<velmora::CarWheelType, const char*> entries[] = {{velmora::CarWheelType::Front, "Front"},
                                                                                {velmora::CarWheelType::Back, "Back"}};
};
