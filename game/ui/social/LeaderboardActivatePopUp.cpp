/*
 * Starts a Facebook login on ok and passes the result, success or failure, to the opener's
 * callback. It builds on PopUpBase directly, as it has nothing to do on each showing.
 */
#include "game/ui/social/LeaderboardActivatePopUp.h"

#include "engine/json/FieldTable.h"
#include "game/economy/AchievementManager.h"
#include "game/services/SocialManager.h"
#include "game/ui/social/PopUpSupport.h"

namespace velmora {

void LeaderboardActivatePopUp::Fields(engine::FieldTable<LeaderboardActivatePopUp>& t) { t.Inherit<PopUpBase>(); }

void LeaderboardActivatePopUp::Init() {
    PopUpBase::Init();
    engine::Ref<LeaderboardActivatePopUp> self(this);
    SetCallBackForOkButton([self] {
        if (self) self->OkClicked();
    });
}

void LeaderboardActivatePopUp::OkClicked() {
    // The answer may come after the pop-up is gone; the event still hears it.
    SocialManager::Instance()->LogInFacebook([event = leaderboardActivateEvent](bool success) {
        if (success) AchievementManager::Report(TaskTypes::LoginWithFacebook, 1);
        // The event was copied when ok was pressed, so setting the member later does not affect a
        // login under way. It may be empty, and calling an empty std::function throws.
        if (event) event(success);
    });
}

}  // namespace velmora
