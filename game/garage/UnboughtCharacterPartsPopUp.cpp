/*
 * Lists the parts that are worn but not bought and sells them together for one sum. Init takes the
 * list from the character manager and makes a display button for each part. The total shown and
 * the amount charged both come from that stored list, so they agree. A purchase rebuilds the
 * driver and closes the pop-up and then the customisation panel, while cancelling closes the
 * pop-up alone.
 */
#include "game/garage/UnboughtCharacterPartsPopUp.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Text.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/logging/LogManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/economy/InventoryManager.h"
#include "game/garage/CharacterCustomizationMainUI.h"
#include "game/garage/CharacterManager.h"
#include "game/garage/CharacterPartUI.h"
#include "game/economy/FreeShop.h"
#include "game/garage/RagdollGenerator.h"
#include "game/core/logging/VelmoraLogConstants.h"

namespace velmora {

void UnboughtCharacterPartsPopUp::Fields(engine::FieldTable<UnboughtCharacterPartsPopUp>& t) {
    t.Inherit<PopUpBase>().Add("grid", &UnboughtCharacterPartsPopUp::grid).Add("totalLabel", &UnboughtCharacterPartsPopUp::totalLabel);
}

void UnboughtCharacterPartsPopUp::Init() {
    PopUpBase::Init();
    LogManager::LogCustom(VelmoraLogConstants::EVENT_UNBOUGHT_CHARACTER_PARTS_POPUP_START);
    // The callbacks hold a reference and test it when they run, so a press after the pop-up is
    // gone does nothing.
    engine::Ref<UnboughtCharacterPartsPopUp> self(this);
    SetCallBackForOkButton([self] {
        if (self) self->BuyButtonClicked();
    });
    SetCallBackForCancelButton([self] {
        if (self) self->CloseButtonClicked();
    });
    unboughtPartList = CharacterManager::Instance()->GetUnboughtPartList();
    engine::Transform* parent = grid ? &grid->transform() : &transform();
    for (const CharacterPart& part : unboughtPartList) {
        engine::GameObject* made = engine::Instantiate(VelmoraPrefabConstants::PREFAB_CHARACTER_PART_BUTTON, parent);
        CharacterPartUI* button = made ? made->GetComponent<CharacterPartUI>() : nullptr;
        if (!button) continue;
        button->charPart = part;
        // The buttons only show what is on offer here; buying goes through the pop-up's own button
        // for the whole list.
        button->SetInteractable(false);
        partUIList.emplace_back(button);
    }
    if (engine::Text* label = totalLabel.Get()) label->text = CorvaneUtilities::ToFormattedThousands(TotalPrice());
    StartRoutine(LockButtonsAtEndOfFrame());
}

// The buttons set their own look when they start; here every one shows as not bought.
engine::Routine UnboughtCharacterPartsPopUp::LockButtonsAtEndOfFrame() {
    // The wait runs past the next frame to its end, so the Locked look is applied after the
    // buttons have set theirs and is not overwritten.
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::EndOfFrame();
    for (const auto& ref : partUIList)
        if (CharacterPartUI* button = ref.Get()) button->ChangeButtonState(CharacterPartButtonState::Locked);
}

// Parts at 300 and 450 give 750, and an empty list gives 0. A part whose button could not be made
// still counts.
int UnboughtCharacterPartsPopUp::TotalPrice() const {
    int total = 0;
    for (const CharacterPart& part : unboughtPartList) total += part.price;
    return total;
}

void UnboughtCharacterPartsPopUp::BuyButtonClicked() {
    LogManager::LogCustom(VelmoraLogConstants::EVENT_UNBOUGHT_CHARACTER_PARTS_POPUP_BUY);
    InventoryManager* inventory = InventoryManager::Instance();
    int total = TotalPrice();
    // When coins are short nothing is deducted and the pop-up stays open.
    if (!inventory->CheckInventoryItem(InventoryItemType::Coin, total)) return OpenFreeShopPopUp();
    inventory->DecreaseInventoryItem(InventoryItemType::Coin, total);
    engine::Engine& scene = engine::Engine::Current();
    if (auto* generator = scene.FindObjectOfType<RagdollGenerator>()) {
        // The true flag records the part as owned, where trying one on passes false. This precedes
        // the rebuild, which reads the manager's active parts.
        for (const CharacterPart& part : unboughtPartList) CharacterManager::Instance()->AddCharacterPart(part, true);
        generator->RegenerateCharacter();
    }
    ClosePopUp();
    if (auto* customisation = scene.FindObjectOfType<CharacterCustomizationMainUI>()) customisation->CloseCustomizationPanel();
}

void UnboughtCharacterPartsPopUp::CloseButtonClicked() {
    LogManager::LogCustom(VelmoraLogConstants::EVENT_UNBOUGHT_CHARACTER_PARTS_POPUP_CANCEL);
    ClosePopUp();
}

}  // namespace velmora
