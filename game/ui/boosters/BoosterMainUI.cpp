/*
 * Connects the button on its own object to the pooled booster pop-up, and can also flip a separate
 * booster menu.
 */
#include "game/ui/boosters/BoosterMainUI.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/garage/ButtonBinding.h"

namespace velmora {

void BoosterMainUI::Fields(engine::FieldTable<BoosterMainUI>& t) { t.Add("boosterMenu", &BoosterMainUI::boosterMenu); }

void BoosterMainUI::Start() { BindButton(GetComponent<engine::Button>(), this, &BoosterMainUI::OpenBoosterPopUp); }

void BoosterMainUI::OpenBoosterPopUp() { PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_BOOSTER); }

// Flips the menu's own active flag, so the result does not depend on whether its parents are
// active. Without a menu nothing happens.
void BoosterMainUI::ToggleBoosterMenu() {
    if (engine::GameObject* menu = boosterMenu.Get()) menu->SetActive(!menu->activeSelf());
}

}  // namespace velmora
