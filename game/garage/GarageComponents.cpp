/*
 * Registers the garage's component classes with the engine's type registry, each under a string
 * equal to its class name. RegisterGarageComponents does this in one pass and keeps no state of
 * its own. The template argument supplies the type and the string supplies the name, so a class
 * renamed in C++ keeps its old registered name until the string is changed too.
 */
#include "game/garage/GarageComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "game/garage/CarColorSelectionUI.h"
#include "game/garage/CarColorUI.h"
#include "game/garage/CarInfoUI.h"
#include "game/garage/CarManager.h"
#include "game/garage/CarPriceUI.h"
#include "game/garage/CarSelectionController.h"
#include "game/garage/CarUnlockController.h"
#include "game/garage/CharacterCustomizationEditMenu.h"
#include "game/garage/CharacterCustomizationMainUI.h"
#include "game/garage/CharacterManager.h"
#include "game/garage/CharacterMarkers.h"
#include "game/garage/CharacterPartController.h"
#include "game/garage/CharacterPartUI.h"
#include "game/garage/CharacterSelectionPanelUI.h"
#include "game/garage/RagdollController.h"
#include "game/garage/RagdollGenerator.h"
#include "game/garage/UnboughtCharacterPartsPopUp.h"
#include "game/garage/UnlockCarPopUp.h"
#include "game/garage/UnlockNextVehicleSuggestionUI.h"

namespace velmora {

void RegisterGarageComponents() {
    using engine::ComponentTypes;
    // A new garage component needs both a line in this list and its header among the includes,
    // because Register is given the class itself.
    ComponentTypes::Register<CarManager>("CarManager");
    ComponentTypes::Register<CharacterManager>("CharacterManager");
    ComponentTypes::Register<CarSelectionController>("CarSelectionController");
    ComponentTypes::Register<CarColorSelectionUI>("CarColorSelectionUI");
    ComponentTypes::Register<CarColorUI>("CarColorUI");
    ComponentTypes::Register<CarUnlockController>("CarUnlockController");
    ComponentTypes::Register<CarInfoUI>("CarInfoUI");
    ComponentTypes::Register<CarInfoBarUI>("CarInfoBarUI");
    ComponentTypes::Register<CarPriceUI>("CarPriceUI");
    ComponentTypes::Register<UnlockCarPopUp>("UnlockCarPopUp");
    ComponentTypes::Register<UnlockNextVehicleSuggestionUI>("UnlockNextVehicleSuggestionUI");
    // The generator instantiates the character prefab and then asks it for a RagdollController
    // with GetComponent, so the two classes meet through prefab contents and not through direct
    // construction.
    ComponentTypes::Register<RagdollGenerator>("RagdollGenerator");
    ComponentTypes::Register<RagdollController>("RagdollController");
    ComponentTypes::Register<CharacterPartController>("CharacterPartController");
    ComponentTypes::Register<CharacterConnectionController>("CharacterConnectionController");
    ComponentTypes::Register<CharacterPartJointReferenceController>("CharacterPartJointReferenceController");
    ComponentTypes::Register<CharacterConnectionSlotController>("CharacterConnectionSlotController");
    // Both the selection panel and the pop-up of unbought parts instantiate the same button prefab
    // and skip any object on which this component is not found.
    ComponentTypes::Register<CharacterPartUI>("CharacterPartUI");
    ComponentTypes::Register<CharacterSelectionPanelUI>("CharacterSelectionPanelUI");
    ComponentTypes::Register<CharacterCustomizationMainUI>("CharacterCustomizationMainUI");
    ComponentTypes::Register<CharacterCustomizationEditMenu>("CharacterCustomizationEditMenu");
    ComponentTypes::Register<UnboughtCharacterPartsPopUp>("UnboughtCharacterPartsPopUp");
}

}  // namespace velmora
