#pragma once
// One achievement of the task document: its kind, the value at which it is complete, the conditions a
// report must meet, and the coins the player may collect once it is complete.
#include "engine/json/FieldTable.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

enum class TaskTypes : int32_t {
    DriveXMeters = 0,          // the best single run
    DriveTotalXMeters = 1,     // every run added up
    DriveXMetersWithYCar = 2,  // runs added up, with the car of the "CarName" parameter
    DrawXMeters = 3,           // road drawn, added up
    UnlockXMaps = 4,           // maps the player may enter, beyond the first
    UnlockXCars = 5,           // cars owned, beyond the first
    LoginWithFacebook = 6,
    ShareResult = 7,
    ContinueXTimes = 8,        // revives
    CollectXCoins = 9,         // coins held at the moment of a report
    SecretAchievement = 10,
};

struct TaskParameter {
    std::string Name;
    std::string Value;

    bool operator==(const TaskParameter&) const = default;
    static void Fields(engine::FieldTable<TaskParameter>& t);
};

class TaskInfo {
public:
    int taskId = 0;
    TaskTypes taskType = TaskTypes::DriveXMeters;
    int target = 1;
    std::string taskKey;  // the task's identifier at the store's achievements service
    std::vector<TaskParameter> taskParameters;
    int reward = 0;  // coins collected from the achievements screen once the task is complete

    // Every parameter of the task is matched, by name and value, by one of the report's.
    bool CheckTaskParameters(const std::vector<TaskParameter>& paramList) const;
    const TaskParameter* GetTaskParameter(const std::string& parameter) const;

    static void Fields(engine::FieldTable<TaskInfo>& t);
};

}  // namespace velmora

template <> struct engine::EnumNames<velmora::TaskTypes> {
    using T = velmora::TaskTypes;
    static constexpr std::pair<T, const char*> entries[] = {{T::DriveXMeters, "DriveXMeters"},
                                                            {T::DriveTotalXMeters, "DriveTotalXMeters"},
                                                            {T::DriveXMetersWithYCar, "DriveXMetersWithYCar"},
                                                            {T::DrawXMeters, "DrawXMeters"},
                                                            {T::UnlockXMaps, "UnlockXMaps"},
                                                            {T::UnlockXCars, "UnlockXCars"},
                                                            {T::LoginWithFacebook, "LoginWithFacebook"},
                                                            {T::ShareResult, "ShareResult"},
                                                            {T::ContinueXTimes, "ContinueXTimes"},
                                                            {T::CollectXCoins, "CollectXCoins"},
                                                            {T::SecretAchievement, "SecretAchievement"}};
};
