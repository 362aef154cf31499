/*
 * Sends a press on the leaderboard button to the right pop-up and clears an outdated rank label.
 * Awake decides whether the button exists at all, Start attaches the press, and Clicked checks for
 * a chosen name each time, so a name set meanwhile counts on the next press.
 */
#include "game/ui/social/LeaderboardButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/FirebaseSettings.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/ui/social/PopUpSupport.h"

namespace velmora {

void LeaderboardButtonUI::Fields(engine::FieldTable<LeaderboardButtonUI>& t) {
    t.Add("rankLabel", &LeaderboardButtonUI::rankLabel);
}

void LeaderboardButtonUI::Awake() {
    // Missing settings count as switched off.
    const FirebaseSettings* settings = popup_support::Settings();
    if (!settings || !settings->EnableFeatureInfo.EnableLeaderboard) engine::Destroy(gameObject());
}

void LeaderboardButtonUI::Start() {
    engine::Ref<LeaderboardButtonUI> self(this);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (self) self->Clicked();
        });
}

void LeaderboardButtonUI::Clicked() {
    if (popup_support::HasChosenName()) popup_support::OpenLeaderboard();
    else PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_CHANGE_NAME);
}

void LeaderboardButtonUI::RefreshRank(bool isHighScore) {
    // A known rank stays on show until a new best: with rank 12, false keeps the label and true
    // empties it. With rank 0 both empty it.
    if (!isHighScore && currentRank > 0) return;
    if (engine::Text* label = rankLabel.Get()) label->text.clear();
}

}  // namespace velmora
