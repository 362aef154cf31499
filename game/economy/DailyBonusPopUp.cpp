/*
 * Builds the day buttons from the settings' table, pays the claim and closes the pop-up. Init
 * starts Show, which waits for the game manager because the table is read from it. A claim runs
 * from ClaimButtonClicked through GiveDailyBonus to FlyCoins. activeDayIndex ties these steps
 * together: it picks the coins, the button that pulses and the streak index stored for the next
 * check.
 */
#include "game/economy/DailyBonusPopUp.h"

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/ServiceLinks.h"
#include "game/core/audio/AudioConstants.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/logging/LogCorvaneConstants.h"
#include "game/core/logging/LogManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/economy/AchievementManager.h"
#include "game/economy/DailyBonusButtonUI.h"
#include "game/economy/InventoryManager.h"

#include <algorithm>
#include <string>

namespace velmora {

void DailyBonusPopUp::Fields(engine::FieldTable<DailyBonusPopUp>& t) {
    t.Inherit<PopUpBase>()
        .Add("grid", &DailyBonusPopUp::grid)
        .Add("activeDayIndex", &DailyBonusPopUp::activeDayIndex)
        .Add("isClicked", &DailyBonusPopUp::isClicked);
}

void DailyBonusPopUp::Init() {
    PopUpBase::Init();
    StartRoutine(Show());
}

engine::Routine DailyBonusPopUp::Show() {
    co_await GameManager::WaitForActivation();
    LogManager::LogCustom(LogCorvaneConstants::EVENT_DAILY_BONUS_POPUP_START);
    const std::vector<DailyBonusInfo>& table = GameManager::Instance()->firebaseSettings.DailyBonusList;
    engine::Transform* parent = grid ? &grid->transform() : &transform();
    for (size_t i = 0; i < table.size(); ++i) {
        engine::GameObject* made = engine::Instantiate(VelmoraPrefabConstants::PREFAB_DAILY_BONUS_BUTTON, parent);
        // A button that cannot be made ends the building; those made before it stay.
        if (!made) co_return;
        made->name = "DailyBonusItem" + std::to_string(table[i].Day);
        made->transform().SetLocalScale(engine::Vector3::one());
        // The last row is found by its position in the table, not by its Day number.
        if (auto* button = made->GetComponent<DailyBonusButtonUI>())
            button->SetDailyBonusInfo(table[i], activeDayIndex, i + 1 == table.size());
    }
}

// The flag is set before anything is paid and is not cleared here, so further presses during the
// coin flight pay nothing.
void DailyBonusPopUp::ClaimButtonClicked() {
    if (isClicked) return;
    isClicked = true;
    LogManager::LogCustom(LogCorvaneConstants::EVENT_DAILY_BONUS_POPUP_CLAIM, {{"Day", activeDayIndex}});
    GiveDailyBonus();
    if (AudioManager::IsManagerActive()) AudioManager::Instance()->PlayAudioEffect(AudioConstants::AUDIO_KEY_EFFECT_COIN_REWARD);
    // The coins are already in the inventory and the claim recorded by now; the flight is only for
    // show.
    StartRoutine(FlyCoins(ButtonOfDay(activeDayIndex)));
}

// The claim is recorded even when no entry matches the day. Then no coins are paid, but the streak
// still moves on.
void DailyBonusPopUp::GiveDailyBonus() {
    const std::vector<DailyBonusInfo>& table = GameManager::Instance()->firebaseSettings.DailyBonusList;
    const DailyBonusInfo* entry = nullptr;
    // With 7 entries and streak day 9, the last entry pays. The loop below then leaves it alone,
    // because entry is already set.
    if (!table.empty() && int(table.size()) < activeDayIndex) entry = &table.back();
    for (const DailyBonusInfo& info : table)
        if (!entry && info.Day == activeDayIndex) entry = &info;
    if (entry) {
        InventoryManager::Instance()->IncreaseInventoryItem(InventoryItemType::Coin, entry->Amount);
        AchievementManager::Report(TaskTypes::CollectXCoins, entry->Amount);
        LogManager::LogCustom(LogCorvaneConstants::EVENT_DAILY_BONUS_POPUP_GIVE_REWARD);
    }
    auto common = DataManager::Instance()->GetData<CommonData>();
    if (!common) return;
    // Read again at the claim, so a pop-up left open past the server's midnight counts for the new
    // day.
    common->dailyBonusData.lastDailyBonusDayOfYear = ServiceLinks::Current().ServerDayOfYear();
    // The index is stored uncapped: after day 9 of a 7-day table the next check offers 10, which
    // still pays the last entry.
    common->dailyBonusData.lastDailyBonusIndex = activeDayIndex;
}

// The button of the day claimed; past the end of the table, its last day's.
DailyBonusButtonUI* DailyBonusPopUp::ButtonOfDay(int day) const {
    // Tracks the button with the highest Day, whatever order the children come in.
    DailyBonusButtonUI* last = nullptr;
    for (DailyBonusButtonUI* button : GetComponentsInChildren<DailyBonusButtonUI>()) {
        if (button->dailyBonusInfo.Day == day) return button;
        if (!last || button->dailyBonusInfo.Day > last->dailyBonusInfo.Day) last = button;
    }
    // A day missing from the middle of the table gets null rather than another day's button: with
    // days 1, 2 and 4, day 3 gives null and day 6 gives the button of day 4.
    return last && last->dailyBonusInfo.Day < day ? last : nullptr;
}

// The claimed day's button pulses while its coins fly to the counter; then the pop-up closes.
engine::Routine DailyBonusPopUp::FlyCoins(engine::Ref<DailyBonusButtonUI> from) {
    // Without a button only the pulse is skipped; the wait and the closing still happen.
    if (DailyBonusButtonUI* button = from.Get())
        engine::Tweens::PunchScale(button->transform(), {0.2f, 0.2f, 0}, kCoinFlightSeconds, 4).SetRealTime();
    // Waits in real time, as the pulse does, so both last equally long.
    co_await engine::Wait::RealSeconds(kCoinFlightSeconds);
    ClosePopUp();
}

}  // namespace velmora
