/*
 * Applies a progress report to one task record according to the task's kind. The value is raised
 * to a new best, added to, or read afresh from the data, inventory or social service that owns it,
 * and then the record recomputes its progress. Sources that are not available count as 0.
 */
#include "game/economy/AchievementHelper.h"

#include "game/core/ServiceLinks.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/economy/InventoryManager.h"

#include <algorithm>
#include <climits>

namespace velmora {
namespace {

// Null while the data manager is inactive, so callers must test it.
std::shared_ptr<CommonData> Common() {
    return DataManager::IsManagerActive() ? DataManager::Instance()->GetData<CommonData>() : nullptr;
}

// The first map and the first car come free, so only those beyond them count.
int BeyondTheFirst(size_t count) { return std::max(0, int(std::min<size_t>(count, INT_MAX)) - 1); }

// Totals stop at the largest value rather than wrap around.
int32_t Added(int32_t value, int amount) {
    // The sum is made in 64 bits and then clamped: 2147483600 plus 100 gives 2147483647 instead of
    // a negative number.
    return int32_t(std::clamp<int64_t>(int64_t(value) + amount, INT32_MIN, INT32_MAX));
}

}  // namespace

void AchievementHelper::UpdateAchievementValue(ActiveTask& aTask, int amount) {
    if (!aTask.taskInfo) return;
    switch (const TaskTypes type = aTask.taskInfo->taskType) {
        // Keeps the best single report: after 500, a report of 300 changes nothing and one of 700
        // sets 700.
        case TaskTypes::DriveXMeters: aTask.currentValue = std::max(aTask.currentValue, int32_t(amount)); break;
        case TaskTypes::DriveTotalXMeters:
        case TaskTypes::DriveXMetersWithYCar:
        case TaskTypes::DrawXMeters:
        case TaskTypes::ContinueXTimes:
        case TaskTypes::SecretAchievement: aTask.currentValue = Added(aTask.currentValue, amount); break;
        case TaskTypes::UnlockXMaps:
        case TaskTypes::UnlockXCars:
        case TaskTypes::LoginWithFacebook:
        case TaskTypes::ShareResult:
        case TaskTypes::CollectXCoins:
            // The report is only a signal to read again, so the value can also fall, for example
            // after coins are spent.
            aTask.currentValue = ReadFromSource(type);
            aTask.isChanged = true;
            break;
    }
    aTask.CalculateProgress();
}

int AchievementHelper::ReadFromSource(TaskTypes taskType) {
    auto common = Common();
    switch (taskType) {
        // Three unlocked maps count as 2, and an empty list as 0 rather than -1.
        case TaskTypes::UnlockXMaps: return common ? BeyondTheFirst(common->unlockedMaps.size()) : 0;
        case TaskTypes::UnlockXCars: return common ? BeyondTheFirst(common->unlockedCarList.size()) : 0;
        case TaskTypes::LoginWithFacebook: return ServiceLinks::Current().IsSocialLoggedIn() ? 1 : 0;
        case TaskTypes::ShareResult: return common && common->isSharedOnFacebook ? 1 : 0;
        case TaskTypes::CollectXCoins:
            return InventoryManager::IsManagerActive() ? InventoryManager::Instance()->GetInventoryItem(InventoryItemType::Coin)
                                                       : 0;
        // UpdateAchievementValue calls this just for the five kinds above; the others have no
        // source to read.
        default: return 0;
    }
}

}  // namespace velmora
