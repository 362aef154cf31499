/*
 * Sells one booster for coins and applies it on the spot. UseBooster checks the coins, takes them,
 * gives the fuel or switches the magnet on, records the use with GameManager and closes the
 * surrounding pop-up. That record is what Start asks about to decide whether the button can be
 * pressed.
 */
#include "game/ui/boosters/BoosterButtonUI.h"

#include "engine/core/Engine.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/core/logging/LogManager.h"
#include "game/economy/FreeShop.h"
#include "game/economy/InventoryManager.h"
#include "game/garage/ButtonBinding.h"
#include "game/ui/boosters/BoosterPopUp.h"
#include "game/ui/boosters/MagnetUI.h"

namespace velmora {

void BoosterButtonUI::Fields(engine::FieldTable<BoosterButtonUI>& t) {
    t.Add("boosterInfo", &BoosterButtonUI::boosterInfo)
        .Add("priceLabel", &BoosterButtonUI::priceLabel)
        .Add("button", &BoosterButtonUI::button);
}

// Completes the log event names, as in "BoosterPopUp_Booster_ClickedFuel". Types other than Fuel
// read as Magnet.
std::string BoosterButtonUI::BoosterName(BoosterType type) { return type == BoosterType::Fuel ? "Fuel" : "Magnet"; }

void BoosterButtonUI::Start() {
    if (!button) button = GetComponent<engine::Button>();
    BindButton(button.Get(), this, &BoosterButtonUI::UseBooster);
    if (engine::Button* b = button.Get()) b->interactable = !GameManager::Instance()->IsBoosterUsed(boosterInfo);
    if (priceLabel) priceLabel->RefreshText("", {"Price", std::to_string(boosterInfo.price)});
}

void BoosterButtonUI::UseBooster() {
    const std::string name = BoosterName(boosterInfo.boosterType);
    LogManager::LogCustom("BoosterPopUp_Booster_Clicked" + name);
    InventoryManager* inventory = InventoryManager::Instance();
    // Too few coins leads to the free shop and returns before anything is taken or marked as used.
    if (!inventory->CheckInventoryItem(InventoryItemType::Coin, boosterInfo.price)) return OpenFreeShopPopUp();
    inventory->DecreaseInventoryItem(InventoryItemType::Coin, boosterInfo.price);
    // Fuel goes into the inventory by the booster's amount, while the magnet is switched on
    // through its indicator and ignores the amount.
    if (boosterInfo.boosterType == BoosterType::Fuel) inventory->IncreaseInventoryItem(InventoryItemType::Fuel, boosterInfo.amount);
    else if (auto* magnet = engine::Engine::Current().FindObjectOfType<MagnetUI>()) magnet->ActivateMagnet();
    GameManager::Instance()->AddUsedBooster(boosterInfo);
    if (engine::Button* b = button.Get()) b->interactable = false;
    LogManager::LogCustom("BoosterPopUp_Booster_Used" + name);
    // Closing comes last because BoosterPopUp's ClosePopUp sets the game running again; a button
    // outside such a pop-up just skips it.
    if (auto* popUp = GetComponentInParent<BoosterPopUp>()) popUp->ClosePopUp();
}

}  // namespace velmora
