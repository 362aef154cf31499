/*
 * Shows one day of the daily bonus and passes a press on to the pop-up that contains it.
 * SetDailyBonusInfo has to be called before Start, because Start fills the labels, picture, tick,
 * shades and button from those values once. Widgets that are not assigned are skipped.
 */
#include "game/economy/DailyBonusButtonUI.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/economy/DailyBonusPopUp.h"

#include <string>

namespace velmora {

void DailyBonusButtonUI::Fields(engine::FieldTable<DailyBonusButtonUI>& t) {
    t.Add("title", &DailyBonusButtonUI::title)
        .Add("amount", &DailyBonusButtonUI::amount)
        .Add("tick", &DailyBonusButtonUI::tick)
        .Add("thumbnail", &DailyBonusButtonUI::thumbnail)
        .Add("darkenBGList", &DailyBonusButtonUI::darkenBGList);
}

void DailyBonusButtonUI::SetDailyBonusInfo(const DailyBonusInfo& bonusInfo, int activeDay, bool lastDay) {
    // Just stores the values; a call after Start does not redraw the button.
    dailyBonusInfo = bonusInfo;
    activeDayId = activeDay;
    isLastDay = lastDay;
}

void DailyBonusButtonUI::Start() {
    const std::string day = std::to_string(dailyBonusInfo.Day);
    // The last day gets a plus sign, so day 7 reads "7+" when it is last and "7" otherwise.
    if (LocalizedUI* label = title.Get()) label->RefreshText(kTitleKey, {"Day", isLastDay ? day + "+" : day});
    if (engine::Text* label = amount.Get()) label->text = "X" + CorvaneUtilities::ToFormattedThousands(dailyBonusInfo.Amount);
    // One condition drives three things: an open day shows the tick, hides the shades and accepts
    // presses.
    if (engine::Image* image = tick.Get()) image->gameObject()->SetActive(IsOpen());
    for (const engine::Ref<engine::GameObject>& darken : darkenBGList)
        if (engine::GameObject* shade = darken.Get()) shade->SetActive(!IsOpen());
    if (engine::Image* image = thumbnail.Get())
        if (auto sprite = engine::Resources::Load<engine::Sprite>(kThumbnailPrefix + day)) image->sprite = sprite;
    if (auto* button = GetComponent<engine::Button>()) {
        button->interactable = IsOpen();
        // The listener tests this reference, so a press after the component is gone is ignored.
        engine::Ref<DailyBonusButtonUI> self(this);
        button->onClick.AddListener([self] {
            if (self) self->DailyBonusClicked();
        });
    }
}

void DailyBonusButtonUI::DailyBonusClicked() {
    // Asked again at the press, since the button's interactable state was set once in Start.
    if (!IsOpen()) return;
    // No day or amount is passed on, so the pop-up has to know what is being claimed. Outside a
    // pop-up the press does nothing.
    if (auto* popUp = GetComponentInParent<DailyBonusPopUp>()) popUp->ClaimButtonClicked();
}

}  // namespace velmora
