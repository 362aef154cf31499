/*
 * Runs one part's button in the selection panel: picture, price and one of several state objects,
 * of which only the current state's is shown. SetPart fills it and takes the state from the
 * character manager; a press then runs the handler of the visible object, which changes the
 * ragdoll, record or coins, sets the new state and tells the parent panel. The flags isSelected
 * and isEquipped remember how the state was reached, and DeselectButton uses them to find the
 * state to fall back to.
 */
#include "game/garage/CharacterPartUI.h"

#include "engine/assets/AssetFields.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/logging/LogManager.h"
#include "game/economy/InventoryManager.h"
#include "game/garage/ButtonBinding.h"
#include "game/garage/CharacterManager.h"
#include "game/garage/CharacterSelectionPanelUI.h"
#include "game/economy/FreeShop.h"
#include "game/garage/RagdollController.h"
#include "game/core/logging/VelmoraLogConstants.h"

namespace velmora {

void CharacterPartUI::Fields(engine::FieldTable<CharacterPartUI>& t) {
    t.Add("thumbnailList", &CharacterPartUI::thumbnailList)
        .Add("priceList", &CharacterPartUI::priceList)
        .Add("buttonStates", &CharacterPartUI::buttonStates);
}

void CharacterPartUI::Start() {
    BindStateButtons();
    SetPart(charPart);
}

// The control inside each state object does that state's job.
void CharacterPartUI::BindStateButtons() {
    using Handler = void (CharacterPartUI::*)();
    // Matched by position: object 0 equips, 1 selects, 2 buys and 3 removes. ChangeButtonState
    // picks from the same list by enum value, so the enum, the list in the data and this array
    // must keep one order.
    const Handler handlers[] = {&CharacterPartUI::EquipCharacterPart, &CharacterPartUI::SelectCharacterPart,
                                &CharacterPartUI::BuyCharacterPart, &CharacterPartUI::RemoveCharacterPart};
    // Bounded by both lengths: a short list leaves the later handlers unused, and extra objects
    // get none.
    for (size_t i = 0; i < buttonStates.size() && i < std::size(handlers); ++i)
        if (engine::GameObject* object = buttonStates[i].Get())
            BindButton(object->GetComponentInChildren<engine::Button>(true), this, handlers[i]);
}

// Can be called again with another part: picture, prices, state and the name sent with log events
// are all replaced.
void CharacterPartUI::SetPart(const CharacterPart& part) {
    charPart = part;
    auto picture = engine::Resources::Load<engine::Sprite>("Sprites/Thumbnails/" + part.thumbnail);
    for (const auto& ref : thumbnailList)
        if (engine::Image* image = ref.Get()) image->sprite = picture;
    for (const auto& ref : priceList)
        if (engine::Text* label = ref.Get()) label->text = CorvaneUtilities::ToFormattedThousands(part.price);
    RefreshState();
    logDict.insert_or_assign("PartName", part.partName);
}

void CharacterPartUI::SelectCharacterPart() {
    LogManager::LogCustom(VelmoraLogConstants::EVENT_CHARACTER_CUSTOMIZATION_SELECT, logDict);
    RagdollController* ragdoll = RagdollController::Shown(ragdollController);
    // With no ragdoll to try the part on, the button keeps its state and the panel is not told.
    if (!ragdoll) return;
    ragdoll->SelectCharacterPart(charPart);
    ChangeButtonState(CharacterPartButtonState::Selected);
    isSelected = true;
    if (CharacterSelectionPanelUI* panel = parentPanel.Get()) panel->NotifySelectedButton(charPart);
}

void CharacterPartUI::BuyCharacterPart() {
    RagdollController::Shown(ragdollController);
    InventoryManager* inventory = InventoryManager::Instance();
    // Checked before anything changes: when the coins do not cover the price, the failure is
    // logged and the free shop opened, while coins, record and button stay as they were.
    if (!inventory->CheckInventoryItem(InventoryItemType::Coin, charPart.price)) {
        LogManager::LogCustom(VelmoraLogConstants::EVENT_CHARACTER_CUSTOMIZATION_BUY_FAIL, logDict);
        return OpenFreeShopPopUp();
    }
    LogManager::LogCustom(VelmoraLogConstants::EVENT_CHARACTER_CUSTOMIZATION_BUY_SUCCESS, logDict);
    inventory->DecreaseInventoryItem(InventoryItemType::Coin, charPart.price);
    CharacterManager* characters = CharacterManager::Instance();
    // Passing true makes the part owned as well as worn, so it no longer counts as unbought when
    // the player leaves the panels.
    characters->AddCharacterPart(charPart, true);
    ChangeButtonState(CharacterPartButtonState::Equipped);
    isEquipped = true;
    if (CharacterSelectionPanelUI* panel = parentPanel.Get()) panel->NotifyEquippedButton(charPart);
    // Saved at once because coins have been spent; plain equipping leaves saving to the closing of
    // the panels.
    characters->SaveData();
}

void CharacterPartUI::EquipCharacterPart() {
    LogManager::LogCustom(VelmoraLogConstants::EVENT_CHARACTER_CUSTOMIZATION_EQUIP, logDict);
    if (RagdollController* ragdoll = RagdollController::Shown(ragdollController)) ragdoll->SelectCharacterPart(charPart);
    ChangeButtonState(CharacterPartButtonState::Equipped);
    isEquipped = true;
    if (CharacterSelectionPanelUI* panel = parentPanel.Get()) panel->NotifyEquippedButton(charPart);
}

void CharacterPartUI::RemoveCharacterPart() {
    LogManager::LogCustom(VelmoraLogConstants::EVENT_CHARACTER_CUSTOMIZATION_REMOVE, logDict);
    // The button does not change its own state here; the panel is asked to put the default part of
    // this kind on instead.
    if (CharacterSelectionPanelUI* panel = parentPanel.Get()) panel->EquipDefaultPart(charPart.partType);
}

void CharacterPartUI::RefreshState() {
    CharacterManager* characters = CharacterManager::Instance();
    isSelected = false;
    // Worn is tested before owned, because a part can be worn without being bought: it then shows
    // as Equipped, not Locked. Selected is not restored here, only set by a press.
    isEquipped = characters->IsCharacterPartActive(charPart.partId);
    if (isEquipped) ChangeButtonState(CharacterPartButtonState::Equipped);
    else if (characters->IsCharacterPartUnlocked(charPart.partId)) ChangeButtonState(CharacterPartButtonState::Unlocked);
    else ChangeButtonState(CharacterPartButtonState::Locked);
}

void CharacterPartUI::ChangeButtonState(CharacterPartButtonState newState) {
    state = newState;
    // Shows the object whose index equals the state's value and hides the others: a value of 2
    // leaves only buttonStates[2] on. A value beyond the list hides them all.
    for (size_t i = 0; i < buttonStates.size(); ++i)
        if (engine::GameObject* object = buttonStates[i].Get()) object->SetActive(int(i) == int(newState));
}

// Equipped is tested first because both flags can be set: a part that is selected and then bought
// has isSelected and isEquipped true, and must fall back to Unlocked. A part that was only
// selected goes back to Locked.
void CharacterPartUI::DeselectButton() {
    if (isEquipped) {
        ChangeButtonState(CharacterPartButtonState::Unlocked);
        isEquipped = false;
    } else if (isSelected) {
        ChangeButtonState(CharacterPartButtonState::Locked);
    } else {
        // Neither worn nor selected: the button already shows its resting state, so it is left
        // alone.
        return;
    }
    isSelected = false;
}

void CharacterPartUI::SetInteractable(bool interactable) {
    // The setting is held by each button, not by the state, so a later change of state does not
    // undo it.
    for (engine::Button* button : GetComponentsInChildren<engine::Button>(true)) button->interactable = interactable;
}

}  // namespace velmora
