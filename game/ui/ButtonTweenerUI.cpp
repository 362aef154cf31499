/*
 * Finds a button, either the assigned one or the one on its own object, and runs a looping scale
 * sequence on it; without a button nothing happens.
 */
#include "game/ui/ButtonTweenerUI.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace velmora {

void ButtonTweenerUI::Fields(engine::FieldTable<ButtonTweenerUI>& t) { t.Add("button", &ButtonTweenerUI::button); }

void ButtonTweenerUI::Start() {
    if (!button) button = GetComponent<engine::Button>();
    engine::Button* b = button.Get();
    if (!b) return;
    engine::Transform& scaled = b->transform();
    // The middle step spans 0.10 of scale and the outer ones 0.05, hence its double time. One
    // cycle lasts 0.4 + 0.8 + 0.4 = 1.6, and it ends at 1.0 so the next begins without a jump.
    engine::Tweens::Sequence(b->gameObject())
        .Append(engine::Tweens::Scale(scaled, 1.05f, 0.4f))
        .Append(engine::Tweens::Scale(scaled, 0.95f, 0.8f))
        .Append(engine::Tweens::Scale(scaled, 1.0f, 0.4f))
        .SetLoops(kBreaths);
}

}  // namespace velmora
