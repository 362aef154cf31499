/*
 * Fills the customisation grid with part buttons and carries changes from one button to the
 * others. BuildButtons runs as a routine from Start and fills partButtonList, the list the notify
 * and refresh methods walk; until it has run they find no buttons and do nothing. Buttons are
 * compared by partType and partId, so a change to one hat reaches the other hats and leaves the
 * legs alone.
 */
#include "game/garage/CharacterSelectionPanelUI.h"

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/garage/CharacterManager.h"
#include "game/garage/CharacterPartUI.h"
#include "game/garage/RagdollController.h"

#include <algorithm>

namespace velmora {

void CharacterSelectionPanelUI::Fields(engine::FieldTable<CharacterSelectionPanelUI>& t) {
    t.Add("grid", &CharacterSelectionPanelUI::grid);
}

engine::Routine CharacterSelectionPanelUI::BuildButtons() {
    co_await engine::Wait::EndOfFrame();
    co_await CharacterManager::WaitForActivation();
    // Called for its effect on ragdollController, which it points at the character on show before
    // each button takes a copy below.
    RagdollController::Shown(ragdollController);
    std::vector<CharacterPart> parts = CharacterManager::Instance()->charPartCollection.partList;
    // The sort works on a copy, and being stable it keeps parts of equal order in their collection
    // sequence: orders 2, 1, 2 become 1, then the two 2s as they stood.
    std::stable_sort(parts.begin(), parts.end(), [](const CharacterPart& a, const CharacterPart& b) { return a.order < b.order; });
    engine::Transform* parent = grid ? &grid->transform() : &transform();
    for (const CharacterPart& part : parts) {
        engine::GameObject* made = engine::Instantiate(VelmoraPrefabConstants::PREFAB_CHARACTER_PART_BUTTON, parent);
        CharacterPartUI* button = made ? made->GetComponent<CharacterPartUI>() : nullptr;
        if (!button) continue;
        made->transform().SetLocalScale({1, 1, 1});
        button->charPart = part;
        button->ragdollController = ragdollController;
        button->parentPanel = this;
        partButtonList.emplace_back(button);
    }
}

void CharacterSelectionPanelUI::RefreshMenu() {
    for (const auto& ref : partButtonList)
        if (CharacterPartUI* button = ref.Get()) button->RefreshState();
}

// The button with the same partId is passed over, so the one just chosen keeps its state while its
// rivals of that type are deselected.
void CharacterSelectionPanelUI::NotifySelectedButton(const CharacterPart& charPart) {
    for (const auto& ref : partButtonList)
        if (CharacterPartUI* button = ref.Get();
            button && button->charPart.partType == charPart.partType && button->charPart.partId != charPart.partId)
            button->DeselectButton();
}

void CharacterSelectionPanelUI::NotifyAllButtonTypes(CharacterPartType partType) {
    for (const auto& ref : partButtonList)
        if (CharacterPartUI* button = ref.Get(); button && button->charPart.partType == partType) button->DeselectButton();
}

// A head, a body or legs are never left empty: their default goes back on. Hats and glasses come off.
void CharacterSelectionPanelUI::EquipDefaultPart(CharacterPartType partType) {
    // The first default of this type that has a button is put on through that button, and the
    // method ends there. With no such default or no button for it, control falls through to the
    // removal below.
    for (const CharacterPart& part : CharacterManager::Instance()->GetDefaultPartList()) {
        if (part.partType != partType) continue;
        for (const auto& ref : partButtonList)
            if (CharacterPartUI* button = ref.Get(); button && button->charPart.partId == part.partId)
                return button->EquipCharacterPart();
    }
    if (RagdollController* ragdoll = RagdollController::Shown(ragdollController)) ragdoll->RemoveCharacterPart(partType);
    CharacterManager::Instance()->UnEquipCharaterPart(partType);
    NotifyAllButtonTypes(partType);
}

}  // namespace velmora
