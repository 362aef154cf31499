/*
 * Picks the streak day to offer by comparing the backend's day of the year with the one stored at
 * the last claim, then hands it to a newly opened pop-up. Nothing about the streak is written
 * here. The pop-up records the claim in the same CommonData that the next check reads.
 */
#include "game/economy/DailyBonusManager.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/ServiceLinks.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/logging/LogCorvaneConstants.h"
#include "game/core/logging/LogManager.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/economy/DailyBonusPopUp.h"

namespace velmora {

engine::Routine DailyBonusManager::StartUp() {
    co_await GameManager::WaitForActivation();
    SetManagerReady();
}

bool DailyBonusManager::CheckDailyBonus() {
    if (isChecked || !ServiceLinks::Current().IsBackendOnline()) return false;
    auto common = DataManager::IsManagerActive() ? DataManager::Instance()->GetData<CommonData>() : nullptr;
    if (!common) return false;
    const DailyBonusData& last = common->dailyBonusData;
    const int today = ServiceLinks::Current().ServerDayOfYear();
    // Set only after the backend and the stored data were both found, so a call that came too
    // early can be repeated.
    isChecked = true;
    // With index 3 last claimed on day 41, day 42 offers 4, day 41 offers nothing and day 44
    // offers 1.
    int day = last.lastDailyBonusIndex + 1;
    if (today != last.lastDailyBonusDayOfYear + 1) {
        if (today == last.lastDailyBonusDayOfYear) {
            LogManager::LogCustom(LogCorvaneConstants::EVENT_DAILY_BONUS_ALREADY_CLAIMED);
            return false;
        }
        // A missed day, or the turn of the year (day 1 does not follow day 365 or 366).
        LogManager::LogCustom(LogCorvaneConstants::EVENT_DAILY_BONUS_RESET);
        day = 1;
    }
    engine::GameObject* made = PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_DAILYBONUS);
    if (auto* popUp = made ? made->GetComponent<DailyBonusPopUp>() : nullptr) popUp->activeDayIndex = day;
    return made != nullptr;
}

}  // namespace velmora
