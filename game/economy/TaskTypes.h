#pragma once
// The kinds of achievement task; stored and read as integers.
#include <cstdint>

namespace velmora {

enum class TaskTypes : int32_t {
    DriveXMeters = 0,
    DriveTotalXMeters = 1,
    DriveXMetersWithYCar = 2,
    DrawXMeters = 3,
    UnlockXMaps = 4,
    UnlockXCars = 5,
    LoginWithFacebook = 6,
    ShareResult = 7,
    ContinueXTimes = 8,
    CollectXCoins = 9,
    SecretAchievement = 10,
};

}  // namespace velmora
