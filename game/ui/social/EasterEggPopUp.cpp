/*
 * Pays a fixed coin reward for a found secret, at most once per showing. Shown re-arms the payment
 * and reports the secret achievement, so the find counts even if the coins are never taken.
 * Pressing ok then adds the coins, reports the same amount to the achievements, logs and closes.
 */
#include "game/ui/social/EasterEggPopUp.h"

#include "engine/core/Engine.h"
#include "engine/json/FieldTable.h"
#include "game/core/logging/LogManager.h"
#include "game/core/logging/VelmoraLogConstants.h"
#include "game/economy/AchievementManager.h"
#include "game/economy/InventoryManager.h"
#include "game/garage/CarSelectionController.h"
#include "game/ui/social/PopUpSupport.h"

namespace velmora {

void EasterEggPopUp::Fields(engine::FieldTable<EasterEggPopUp>& t) { t.Inherit<ShownPopUp>(); }

void EasterEggPopUp::Init() {
    ShownPopUp::Init();
    engine::Ref<EasterEggPopUp> self(this);
    SetCallBackForOkButton([self] {
        if (self) self->OkClicked();
    });
}

void EasterEggPopUp::Shown() {
    // A pooled pop-up comes back as the same object, so the flag left true by an earlier payment
    // must be lowered here, or OkClicked would return at once.
    paid = false;
    LogParameters parameters;
    // Without a garage in the scene the event is still logged, just without the car.
    if (auto* garage = engine::Engine::Current().FindObjectOfType<CarSelectionController>())
        parameters.emplace("ActiveCar", garage->activeCarInfo.activeCarId);
    LogManager::LogCustom(VelmoraLogConstants::EVENT_EASTER_EGG_POPUP_START, parameters);
    AchievementManager::Report(TaskTypes::SecretAchievement, 1);
}

void EasterEggPopUp::OkClicked() {
    if (paid) return;
    paid = true;
    InventoryManager::Instance()->IncreaseInventoryItem(InventoryItemType::Coin, kRewardCoins);
    AchievementManager::Report(TaskTypes::CollectXCoins, kRewardCoins);
    LogManager::LogCustom(VelmoraLogConstants::EVENT_EASTER_EGG_POPUP_OK);
    ClosePopUp();
}

}  // namespace velmora
