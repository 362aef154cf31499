/*
 * Lights the earned stars of a row in turn. SetStarCount clears the row, then starts one GrowIn
 * routine per star, each with a longer delay.
 */
#include "game/ui/results/LevelCompleteStarUI.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace velmora {

void LevelCompleteStarUI::Fields(engine::FieldTable<LevelCompleteStarUI>& t) {
    t.Add("starList", &LevelCompleteStarUI::starList);
}

void LevelCompleteStarUI::SetStarCount(int starCounter) {
    HideStars();
    // Held to the row's length: 5 with three stars listed lights three, and a negative count
    // lights none.
    starCount = std::clamp(starCounter, 0, int(starList.size()));
    for (int i = 0; i < starCount; ++i)
        if (engine::GameObject* star = starList[size_t(i)].Get()) StartRoutine(GrowIn(star, float(i) * kStarSeconds));
}

void LevelCompleteStarUI::HideStars() {
    for (auto& star : starList)
        if (star) star->SetActive(false);
}

engine::Routine LevelCompleteStarUI::GrowIn(engine::GameObject* star, float delay) {
    engine::Ref<engine::GameObject> kept(star);
    star->SetActive(true);
    // Active but at zero size, the star stays unseen until its delay is over.
    star->transform().SetLocalScale(engine::Vector3::zero());
    co_await engine::Wait::Seconds(delay);
    // The star may have been destroyed during the wait, hence the check through the Ref.
    if (kept) engine::Tweens::Scale(kept->transform(), 1.0f, kStarSeconds);
}

}  // namespace velmora
