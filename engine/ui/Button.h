#pragma once
// A pressable element: a click (press and release over it) calls every listener of onClick, in the
// order they were added, while it is interactable. The pressed tint shows while the pointer holds it.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    static void Fields(FieldTable<Button>& t);
};

}  // namespace engine
