#pragma once
// An on/off switch: a click flips it and tells onValueChanged; its `graphic` (a check mark) shows while on.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return on; }
    void SetIsOn(bool value);               // tells the listeners when it changes
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    static void Fields(FieldTable<Toggle>& t);

private:
    void ShowGraphic();
    bool on = true;
};

}  // namespace engine
