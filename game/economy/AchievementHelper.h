#pragma once
// How a progress report changes a task's value, by the task's kind: some add the amount, one keeps the
// best, and some read the value afresh from where the game keeps it (coins held, maps and cars owned,
// the social login, the shared flag), whatever the amount.
#include "game/economy/ActiveTask.h"

namespace velmora {

class IAchievementHelper {
public:
    virtual ~IAchievementHelper() = default;
    // Applies a report of `amount` to the record, then CalculateProgress().
    virtual void UpdateAchievementValue(ActiveTask& aTask, int amount) = 0;
};

class AchievementHelper : public IAchievementHelper {
public:
    void UpdateAchievementValue(ActiveTask& aTask, int amount) override;

private:
    static int ReadFromSource(TaskTypes taskType);
};

}  // namespace velmora
