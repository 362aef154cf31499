/*
 * Listens to inventory changes and shows a pulsing label when fuel is short. Each fuel report
 * picks the text and decides whether the label is visible; other items are ignored.
 */
#include "game/ui/boosters/LowFuelUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tweens.h"
#include "game/core/localization/LocalizationConstants.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/economy/InventoryManager.h"

namespace velmora {

namespace {
constexpr float kPulseScale = 0.5f;
constexpr float kPulseSeconds = 1;
}  // namespace

void LowFuelUI::Fields(engine::FieldTable<LowFuelUI>& t) { t.Add("lowFuelText", &LowFuelUI::lowFuelText); }

void LowFuelUI::Subscribe() {
    if (InventoryManager::IsManagerActive()) InventoryManager::Instance()->AddDelegate(this);
}

void LowFuelUI::CancelSubscribe() {
    if (InventoryManager::IsManagerActive()) InventoryManager::Instance()->RemoveDelegate(this);
}

void LowFuelUI::InventoryRefreshed(InventoryItemType type, int value, int /*oldValue*/) {
    if (type != InventoryItemType::Fuel) return;
    if (lowFuelText)
        lowFuelText->RefreshText(value > 0 ? VelmoraLocalizationConstants::UI_FUEL_LOW : VelmoraLocalizationConstants::UI_FUEL_IS_OVER);
    // Fuel of 9 warns and 10 does not. A stopped game, with a time scale of 0, hides the label,
    // but the scale is read just when a fuel report arrives.
    ActivateEffect(value < LOW_FUEL && engine::Time::timeScale() > 0.5f);
}

void LowFuelUI::ActivateEffect(bool activate) {
    if (lowFuelText) lowFuelText->gameObject()->SetActive(activate);
    // The pulse loops without end (-1), so isPlaying keeps later reports from laying a second
    // tween on the same transform.
    if (!activate || isPlaying || !lowFuelText) return;
    isPlaying = true;
    pulse = engine::Tweens::Scale(lowFuelText->transform(), kPulseScale, kPulseSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace velmora
