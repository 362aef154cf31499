/*
 * Stops game time while the settings show and sends each button to its destination. Init binds the
 * buttons once the base has been set up, Shown logs the opening, freezes time and fills the two
 * labels, and ClosePopUp undoes the freeze before the base closes the dialog.
 */
#include "game/ui/SettingsPopUp.h"

#include "engine/core/Time.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/logging/LogCorvaneConstants.h"
#include "game/core/logging/LogManager.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/FirebaseSettings.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/platform/Platform.h"
#include "game/services/PlayFabManager.h"
#include "game/ui/social/PopUpSupport.h"

namespace velmora {

void SettingsPopUp::Fields(engine::FieldTable<SettingsPopUp>& t) {
    t.Inherit<ShownPopUp>()
        .Add("playerId", &SettingsPopUp::playerId)
        .Add("appVersion", &SettingsPopUp::appVersion)
        .Add("rateButton", &SettingsPopUp::rateButton)
        .Add("privacyPolicyButton", &SettingsPopUp::privacyPolicyButton)
        .Add("socialPageButton", &SettingsPopUp::socialPageButton);
}

void SettingsPopUp::Init() {
    ShownPopUp::Init();
    // The callbacks hold a reference instead of a bare pointer, so a press that arrives after the
    // pop-up is gone is ignored.
    engine::Ref<SettingsPopUp> self(this);
    SetCallBackForButton(rateButton.Get(), [self] {
        if (self) self->RateUsClicked();
    });
    SetCallBackForButton(privacyPolicyButton.Get(), [self] {
        if (self) self->PrivacyPolicyClicked();
    });
    SetCallBackForButton(socialPageButton.Get(), [self] {
        if (self) self->SocialPageClicked();
    });
}

void SettingsPopUp::Shown() {
    LogManager::LogCustom(LogCorvaneConstants::EVENT_SETTINGS_START);
    // This is paired with the reset in ClosePopUp. A way of closing that bypassed that override
    // would leave the game frozen.
    engine::Time::SetTimeScale(0);
    // Without an active PlayFab manager the label shows the prefix alone.
    if (engine::Text* label = playerId.Get())
        label->text = "PlayerId : " + (PlayFabManager::IsManagerActive() ? PlayFabManager::Instance()->playFabId : "");
    if (engine::Text* label = appVersion.Get()) label->text = "v" + Platform::Info().ApplicationVersion();
}

// Opens the rating pop-up without closing this dialog or touching the time scale.
void SettingsPopUp::RateUsClicked() {
    LogManager::LogCustom(LogCorvaneConstants::EVENT_SETTINGS_RATE_US);
    PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_RATE_2);
}

void SettingsPopUp::PrivacyPolicyClicked() {
    LogManager::LogCustom(LogCorvaneConstants::EVENT_SETTINGS_PRIVACY_POLICY);
    // The settings can be null, in which case an empty address is passed on instead of reading
    // through the pointer.
    const FirebaseSettings* settings = popup_support::Settings();
    popup_support::OpenAddress(settings ? settings->Links.PrivacyPolicyUrl : "", "SettingsPopUp");
}

void SettingsPopUp::SocialPageClicked() {
    LogManager::LogCustom(LogCorvaneConstants::EVENT_SETTINGS_FACEBOOK_PAGE);
    const FirebaseSettings* settings = popup_support::Settings();
    popup_support::OpenAddress(settings ? settings->Links.SocialPageUrl : "", "SettingsPopUp");
}

void SettingsPopUp::ClosePopUp() {
    // A repeated close is ignored, so the event is logged once per opening and the time scale is
    // not changed again after the dialog has closed.
    if (!IsOpen()) return;
    LogManager::LogCustom(LogCorvaneConstants::EVENT_SETTINGS_CLOSE_POPUP);
    engine::Time::SetTimeScale(1);
    PopUpBase::ClosePopUp();
}

}  // namespace velmora
