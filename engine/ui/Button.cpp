/*
 * Passes a click on to onClick's listeners while the button is enabled and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/json/FieldTable.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::Fields(FieldTable<Button>& t) { t.Inherit<Selectable>(); }

}  // namespace engine
