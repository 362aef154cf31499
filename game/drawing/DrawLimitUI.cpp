/*
 * Polls the drawing budget every frame, shows the panel only while one exists, and refreshes the
 * label only when the whole number changes.
 */
#include "game/drawing/DrawLimitUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/json/FieldTable.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/drawing/DrawLimitController.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace velmora {

void DrawLimitUI::Fields(engine::FieldTable<DrawLimitUI>& t) {
    t.Add("panel", &DrawLimitUI::panel).Add("label", &DrawLimitUI::label);
}

// The budget comes and goes with each level set-up, so it is looked up again while it is missing.
void DrawLimitUI::Update() {
    // A budget that has just vanished is searched for at once; after that, shown is -1 and the
    // scene is searched only every 30th frame.
    if (!limit && (shown != -1 || engine::Time::frameCount() % LOOK_UP_FRAMES == 0))
        limit = engine::Engine::Current().FindObjectOfType<DrawLimitController>();
    DrawLimitController* budget = limit.Get();
    if (engine::GameObject* shownPanel = panel.Get(); shownPanel && shownPanel->activeSelf() != (budget != nullptr))
        shownPanel->SetActive(budget != nullptr);
    // -1 is kept for "no budget", so an overdrawn one is clamped: 7.6 shows 7, and -2 shows 0.
    const int amount = budget ? std::max(0, int(std::floor(budget->target))) : -1;
    if (amount == shown) return;
    shown = amount;
    if (LocalizedUI* text = label.Get(); text && amount >= 0)
        text->RefreshText("", {AMOUNT_PARAMETER, std::to_string(amount)});
}

}  // namespace velmora
