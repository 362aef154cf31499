/*
 * Swaps two groups of panels, the car's and the driver's, and guards the way back. Opening resets
 * the garage, shows the driver's panels and refreshes their menu. Closing first checks that the
 * worn parts are owned; only then are the cached cars reset, the record saved and the car panels
 * shown again.
 */
#include "game/garage/CharacterCustomizationMainUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "game/core/logging/LogManager.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/garage/ButtonBinding.h"
#include "game/garage/CarSelectionController.h"
#include "game/garage/CharacterManager.h"
#include "game/garage/CharacterSelectionPanelUI.h"
#include "game/core/logging/VelmoraLogConstants.h"

namespace velmora {

void CharacterCustomizationMainUI::Fields(engine::FieldTable<CharacterCustomizationMainUI>& t) {
    t.Add("carSelectionPanels", &CharacterCustomizationMainUI::carSelectionPanels)
        .Add("characterSelectionPanels", &CharacterCustomizationMainUI::characterSelectionPanels)
        .Add("panelUI", &CharacterCustomizationMainUI::panelUI)
        .Add("openButton", &CharacterCustomizationMainUI::openButton)
        .Add("closeButton", &CharacterCustomizationMainUI::closeButton);
}

void CharacterCustomizationMainUI::Start() {
    BindButton(openButton.Get(), this, &CharacterCustomizationMainUI::OpenCustomizationPanel);
    BindButton(closeButton.Get(), this, &CharacterCustomizationMainUI::CloseCustomizationPanel);
}

CarSelectionController* CharacterCustomizationMainUI::Garage() {
    // Looked up at the first need and then kept. A scene without a garage gives null, which both
    // callers check for.
    if (!carSelectionController) carSelectionController = engine::Engine::Current().FindObjectOfType<CarSelectionController>();
    return carSelectionController.Get();
}

// One flag drives both lists in opposite directions, so the two groups are not left on together;
// empty references are skipped.
void CharacterCustomizationMainUI::ShowPanels(bool character) {
    for (const auto& ref : carSelectionPanels)
        if (engine::GameObject* panel = ref.Get()) panel->SetActive(!character);
    for (const auto& ref : characterSelectionPanels)
        if (engine::GameObject* panel = ref.Get()) panel->SetActive(character);
}

// The driver is dressed in the player's own car.
void CharacterCustomizationMainUI::OpenCustomizationPanel() {
    LogManager::LogCustom(VelmoraLogConstants::EVENT_CHARACTER_CUSTOMIZATION_OPEN);
    if (CarSelectionController* garage = Garage()) garage->ResetController();
    ShowPanels(true);
    // The menu is refreshed after its panels have been switched on.
    if (CharacterSelectionPanelUI* panel = panelUI.Get()) panel->RefreshMenu();
}

void CharacterCustomizationMainUI::CloseCustomizationPanel() {
    // Logged before the check below, so a refused attempt to leave counts as well.
    LogManager::LogCustom(VelmoraLogConstants::EVENT_CHARACTER_CUSTOMIZATION_CLOSE);
    CharacterManager* characters = CharacterManager::Instance();
    // True when no worn part is unbought, whatever the number of parts worn. With parts 3 and 8
    // worn and only 3 owned, the pop-up opens and the method returns: nothing is saved and the
    // driver's panels stay up.
    if (!characters->IsAllPartsEquipped()) {
        PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_UNBOUGHT_CHARACTER_PARTS);
        return;
    }
    if (CarSelectionController* garage = Garage()) garage->ResetCachedCars();  // the others dress anew when shown
    characters->SaveData();
    ShowPanels(false);
}

}  // namespace velmora
