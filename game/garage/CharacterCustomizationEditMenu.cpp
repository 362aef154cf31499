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
    if (RagdollController* ragdoll = RagdollController::Shown(ragdollController)) ragdoll->RemoveCharacterPart(partType);
    CharacterManager::Instance()->UnEquipCharaterPart(partType);
    if (CharacterSelectionPanelUI* panel = selectionPanelUI.Get()) panel->NotifyAllButtonTypes(partType);
}

void CharacterCustomizationEditMenu::RemoveHatButton() {
    LogManager::LogCustom("CharacterCustomization_NoHat");
    TakeOff(CharacterPartType::Hat);
}

void CharacterCustomizationEditMenu::RemoveGlassesButton() {
    LogManager::LogCustom("CharacterCustomization_NoGlasses");
    TakeOff(CharacterPartType::Glasses);
}

void CharacterCustomizationEditMenu::ResetCharacter() {
    LogManager::LogCustom("CharacterCustomization_Reset");
    CharacterManager* characters = CharacterManager::Instance();
    if (auto* generator = engine::Engine::Current().FindObjectOfType<RagdollGenerator>()) {
        characters->ResetCharacterToDefaults();
        generator->RegenerateCharacter();
    }
    CharacterSelectionPanelUI* panel = selectionPanelUI.Get();
    if (!panel) return;
    std::set<CharacterPartType> kinds{CharacterPartType::Glasses, CharacterPartType::Hat};
    for (const CharacterPart& part : characters->GetDefaultPartList()) kinds.insert(part.partType);
    for (CharacterPartType kind : kinds) panel->NotifyAllButtonTypes(kind);
}

}  // namespace velmora
