/*
 * Turns three buttons into edits of the worn outfit and keeps the ragdoll on display, the
 * character record and the selection panel's buttons in step. Hat and glasses go through TakeOff,
 * which empties one slot; a reset rewrites the record to the defaults and has the ragdoll rebuilt.
 * Nothing is saved here: the record is handed to the data store when the customisation panels are
 * closed.
 */
#include "game/garage/CharacterCustomizationEditMenu.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "game/core/logging/LogManager.h"
#include "game/garage/ButtonBinding.h"
#include "game/garage/CharacterManager.h"
#include "game/garage/CharacterSelectionPanelUI.h"
#include "game/garage/RagdollController.h"
#include "game/garage/RagdollGenerator.h"
#include "game/core/logging/VelmoraLogConstants.h"

#include <set>

namespace velmora {

void CharacterCustomizationEditMenu::Fields(engine::FieldTable<CharacterCustomizationEditMenu>& t) {
    t.Add("selectionPanelUI", &CharacterCustomizationEditMenu::selectionPanelUI)
        .Add("removeHatButton", &CharacterCustomizationEditMenu::removeHatButton)
        .Add("removeGlassesButton", &CharacterCustomizationEditMenu::removeGlassesButton)
        .Add("resetButton", &CharacterCustomizationEditMenu::resetButton);
}

void CharacterCustomizationEditMenu::Start() {
    BindButton(removeHatButton.Get(), this, &CharacterCustomizationEditMenu::RemoveHatButton);
    BindButton(removeGlassesButton.Get(), this, &CharacterCustomizationEditMenu::RemoveGlassesButton);
    BindButton(resetButton.Get(), this, &CharacterCustomizationEditMenu::ResetCharacter);
}

void CharacterCustomizationEditMenu::TakeOff(CharacterPartType partType) {
    // The model is optional: with no ragdoll to show, the record and the buttons are still
    // updated.
    if (RagdollController* ragdoll = RagdollController::Shown(ragdollController)) ragdoll->RemoveCharacterPart(partType);
    CharacterManager::Instance()->UnEquipCharaterPart(partType);
    if (CharacterSelectionPanelUI* panel = selectionPanelUI.Get()) panel->NotifyAllButtonTypes(partType);
}

void CharacterCustomizationEditMenu::RemoveHatButton() {
    LogManager::LogCustom(VelmoraLogConstants::EVENT_CHARACTER_CUSTOMIZATION_NO_HAT);
    TakeOff(CharacterPartType::Hat);
}

void CharacterCustomizationEditMenu::RemoveGlassesButton() {
    LogManager::LogCustom(VelmoraLogConstants::EVENT_CHARACTER_CUSTOMIZATION_NO_GLASSES);
    TakeOff(CharacterPartType::Glasses);
}

void CharacterCustomizationEditMenu::ResetCharacter() {
    LogManager::LogCustom(VelmoraLogConstants::EVENT_CHARACTER_CUSTOMIZATION_RESET);
    CharacterManager* characters = CharacterManager::Instance();
    // Without a generator in the scene neither the record nor the model is touched, so the two
    // cannot drift apart. The record is reset first, so the rebuild starts with the default outfit
    // already in place.
    if (auto* generator = engine::Engine::Current().FindObjectOfType<RagdollGenerator>()) {
        characters->ResetCharacterToDefaults();
        generator->RegenerateCharacter();
    }
    CharacterSelectionPanelUI* panel = selectionPanelUI.Get();
    if (!panel) return;
    // Glasses and hat are put in by hand because the defaults may contain neither, although the
    // reset empties those slots too. The set drops duplicates: defaults of two bodies and a leg
    // give four notifications, one per kind.
    std::set<CharacterPartType> kinds{CharacterPartType::Glasses, CharacterPartType::Hat};
    for (const CharacterPart& part : characters->GetDefaultPartList()) kinds.insert(part.partType);
    for (CharacterPartType kind : kinds) panel->NotifyAllButtonTypes(kind);
}

}  // namespace velmora
