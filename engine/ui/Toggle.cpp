/*
 * Keeps the switch's state and its graphic in step: changes go through SetIsOnWithoutNotify, and
 * SetIsOn adds the call to the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/json/FieldTable.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    // Setting the value it already has calls no listener.
    if (value == on) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    on = value;
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!on);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(on);
}

void Toggle::Fields(FieldTable<Toggle>& t) {
    // Setting isOn through the table is silent too.
    t.Inherit<Selectable>()
        .Add("graphic", &Toggle::graphic)
        .AddProperty<bool>("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify);
}

}  // namespace engine
