/*
 * Derives an element's look from two pointer flags and whether it may be used, and shows it as a
 * tint on the target graphic. The pointer handlers just set a flag and call RefreshTint(), which
 * asks currentState() afresh, so no state is stored that could fall out of step.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void ColorBlock::Fields(FieldTable<ColorBlock>& t) {
    t.Add("normalColor", &ColorBlock::normalColor)
        .Add("highlightedColor", &ColorBlock::highlightedColor)
        .Add("pressedColor", &ColorBlock::pressedColor)
        .Add("disabledColor", &ColorBlock::disabledColor)
        .Add("colorMultiplier", &ColorBlock::colorMultiplier);
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(*gameObject()); }

// The order of the checks is the priority: disabled beats any pointer state. A press shows while
// the pointer is inside; dragged off the element it looks normal, and pressed again on return if
// the button is still down.
SelectionState Selectable::currentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown && pointerInside) return SelectionState::Pressed;
    if (pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown = true;
    RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown = false;
    RefreshTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside = true;
    RefreshTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside = false;
    RefreshTint();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

// Sets the tint at once, since OnDisable() left it white.
void Selectable::OnEnable() { RefreshTint(); }

void Selectable::OnDisable() {
    // Forgets the pointer, so that the element does not come back looking pressed or highlighted
    // from before.
    pointerDown = pointerInside = false;
    if (Graphic* g = targetGraphic.Get(); g && transition == SelectableTransition::ColorTint) g->SetTint(Color::white());
}

void Selectable::LateUpdate() { RefreshTint(); }

void Selectable::RefreshTint() {
    Graphic* g = targetGraphic.Get();
    if (!g || transition != SelectableTransition::ColorTint) return;
    Color c = colors.normalColor;
    switch (currentState()) {
        case SelectionState::Normal: break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    float m = colors.colorMultiplier;
    // The multiplier scales alpha too: with 2, a disabled alpha of 0.5 becomes 1. Nothing is
    // clamped here.
    g->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
}

void Selectable::Fields(FieldTable<Selectable>& t) {
    t.Add("interactable", &Selectable::interactable)
        .Add("transition", &Selectable::transition)
        .Add("colors", &Selectable::colors)
        .Add("targetGraphic", &Selectable::targetGraphic);
}

}  // namespace engine
