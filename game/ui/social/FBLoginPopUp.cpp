/*
 * Offers a Facebook login and logs how the player responds: one event when shown, one on cancel
 * and one on login. The login event is logged before the request starts, so it counts attempts;
 * only a successful answer reports the achievement.
 */
#include "game/ui/social/FBLoginPopUp.h"

#include "engine/json/FieldTable.h"
#include "game/core/logging/LogCorvaneConstants.h"
#include "game/core/logging/LogManager.h"
#include "game/economy/AchievementManager.h"
#include "game/services/SocialManager.h"
#include "game/ui/social/PopUpSupport.h"

namespace velmora {

void FBLoginPopUp::Fields(engine::FieldTable<FBLoginPopUp>& t) { t.Inherit<ShownPopUp>(); }

void FBLoginPopUp::Init() {
    ShownPopUp::Init();
    engine::Ref<FBLoginPopUp> self(this);
    SetCallBackForOkButton([self] {
        if (self) self->LoginClicked();
    });
    SetCallBackForCancelButton([] { LogManager::LogCustom(LogCorvaneConstants::EVENT_FB_LOGIN_POPUP_CANCEL); });
}

void FBLoginPopUp::Shown() { LogManager::LogCustom(LogCorvaneConstants::EVENT_FB_LOGIN_POPUP_START); }

void FBLoginPopUp::LoginClicked() {
    LogManager::LogCustom(LogCorvaneConstants::EVENT_FB_LOGIN_POPUP_LOGIN);
    // The callback captures nothing from the pop-up, so the answer may arrive after the pop-up is
    // gone. A failed login reports nothing here.
    SocialManager::Instance()->LogInFacebook([](bool success) {
        if (success) AchievementManager::Report(TaskTypes::LoginWithFacebook, 1);
    });
}

}  // namespace velmora
