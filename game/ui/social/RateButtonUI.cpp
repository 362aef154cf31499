/*
 * Hides the rate button once a rated version is on record, and otherwise opens the rating prompt
 * on a press. The record is lastRatedVersion, which RateUsPopUp writes after a five-star rating.
 */
#include "game/ui/social/RateButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/data/CommonData.h"
#include "game/ui/results/RatePrompt.h"
#include "game/ui/social/PopUpSupport.h"

namespace velmora {

void RateButtonUI::OnEnable() {
    auto common = popup_support::Common();
    if (common && common->lastRatedVersion && !common->lastRatedVersion->empty()) gameObject()->SetActive(false);
}

void RateButtonUI::Start() {
    engine::Ref<RateButtonUI> self(this);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (self) self->Clicked();
        });
}

void RateButtonUI::Clicked() {
    RatePrompt::Open("RateButton");
    // Hidden after the press whatever the player then does in the prompt; OnEnable checks the
    // record again when the button is next enabled.
    gameObject()->SetActive(false);
}

}  // namespace velmora
