/*
 * Asks for a nickname, checks its length and has the backend accept it before opening the
 * leaderboard. Shown fills the field and remembers the chosen name, OkClicked refuses short names
 * and skips the backend for an unchanged one, and NameAnswered finishes or lets the player try
 * again. The buttons are locked from a valid ok until the answer arrives.
 */
#include "game/ui/social/ChangeNamePopUp.h"

#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/data/CommonData.h"
#include "game/core/logging/LogCorvaneConstants.h"
#include "game/core/logging/LogManager.h"
#include "game/services/PlayFabManager.h"
#include "game/ui/social/PopUpSupport.h"

#include <algorithm>

namespace velmora {

void ChangeNamePopUp::Fields(engine::FieldTable<ChangeNamePopUp>& t) {
    t.Inherit<ShownPopUp>()
        .Add("inputField", &ChangeNamePopUp::inputField)
        .Add("confirmButton", &ChangeNamePopUp::confirmButton);
}

void ChangeNamePopUp::Init() {
    ShownPopUp::Init();
    engine::Ref<ChangeNamePopUp> self(this);
    SetCallBackForButton(confirmButton.Get(), [self] {
        if (self) self->OkClicked();
    });
    SetCallBackForCancelButton([] { LogManager::LogCustom(LogCorvaneConstants::EVENT_CHANGE_NAME_POPUP_CLOSE); });
}

void ChangeNamePopUp::Shown() {
    LogManager::LogCustom(LogCorvaneConstants::EVENT_CHANGE_NAME_POPUP_START);
    // Stays empty until the player has chosen a name, which also tells OkClicked that a generated
    // suggestion still has to be sent.
    playerName = popup_support::HasChosenName() && PlayFabManager::IsManagerActive()
                     ? PlayFabManager::Instance()->playerName
                     : "";
    // Needed on each opening: confirming an unchanged name closes the pop-up with its buttons
    // still disabled.
    SetButtonsEnabled(true);
    if (engine::InputField* input = inputField.Get())
        input->SetText(playerName.empty() ? CorvaneUtilities::GenerateNickName() : playerName);
}

// Renée is 6 bytes but 5 characters, and 5 is not more than 5, so it is refused.
bool ChangeNamePopUp::IsLongEnough(const std::string& name) {
    // UTF-8: every byte but a continuation byte starts a character.
    auto characters = std::count_if(name.begin(), name.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return characters > kShortestRefusedLength;
}

void ChangeNamePopUp::OkClicked() {
    LogManager::LogCustom(LogCorvaneConstants::EVENT_CHANGE_NAME_POPUP_OK);
    const std::string name = inputField ? inputField->text() : "";
    if (!IsLongEnough(name)) {
        LogManager::LogCustom(LogCorvaneConstants::EVENT_CHANGE_NAME_POPUP_WRONG_NAME);
        popup_support::FloatingMessage("ui.tween.changename.legth");
        return;
    }
    // Keeps a second tap from sending another request, and cancel from closing the pop-up, while
    // the answer is pending.
    SetButtonsEnabled(false);
    if (name == playerName) {
        ClosePopUp();
        popup_support::OpenLeaderboard();
        return;
    }
    // The answer may come after the pop-up is gone; the Ref is tested before use.
    engine::Ref<ChangeNamePopUp> self(this);
    PlayFabManager::Instance()->UpdateDisplayName(name, [self](bool success) {
        if (self) self->NameAnswered(success);
    });
}

void ChangeNamePopUp::NameAnswered(bool success) {
    // Comes before the result is looked at, so a refused name can be edited and sent again.
    SetButtonsEnabled(true);
    if (!success) {
        LogManager::LogCustom(LogCorvaneConstants::EVENT_CHANGE_NAME_POPUP_ALREADY_TAKEN);
        popup_support::FloatingMessage("ui.tween.changename.takenbyother");
        return;
    }
    LogManager::LogCustom(LogCorvaneConstants::EVENT_CHANGE_NAME_POPUP_SUCCESS);
    // Without player data the flag is not saved, but the accepted name still leads on to the
    // leaderboard.
    if (auto common = popup_support::Common()) {
        common->isPlayerNameChanged = true;
        popup_support::SaveData();
    }
    ClosePopUp();
    popup_support::OpenLeaderboard();
}

void ChangeNamePopUp::SetButtonsEnabled(bool enabled) {
    for (engine::Button* button : {confirmButton.Get(), cancelButton.Get()})
        if (button) button->interactable = enabled;
}

}  // namespace velmora
