/*
 * Leads both buttons into one Answer call, which passes the choice on to whatever the card's owner
 * put in onAnswer.
 */
#include "game/platform/ConsentFormCard.h"

#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"

namespace velmora {

void ConsentFormCard::Fields(engine::FieldTable<ConsentFormCard>& t) {
    t.Add("agreeButton", &ConsentFormCard::agreeButton).Add("declineButton", &ConsentFormCard::declineButton);
}

void ConsentFormCard::Awake() {
    // The listeners go through this reference and check it, so a click arriving after the card is
    // gone does nothing.
    engine::Ref<ConsentFormCard> self(this);
    for (auto [button, consents] : {std::pair{agreeButton.Get(), true}, std::pair{declineButton.Get(), false}})
        if (button)
            button->onClick.AddListener([self, consented = consents] {
                if (ConsentFormCard* card = self.Get()) card->Answer(consented);
            });
}

// Answered once: the service closes the form.
void ConsentFormCard::Answer(bool consented) {
    // Emptied before the call, so a second click finds nothing to run. The local copy also keeps
    // the function alive if it destroys this card.
    if (auto answer = std::exchange(onAnswer, nullptr)) answer(consented);
}

}  // namespace velmora
