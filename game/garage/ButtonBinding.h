#pragma once
// Binds a button to one handler of a component. The button calls through a reference, so a handler whose
// component is gone (or whose pooled object lives its next life) is never reached; binding again replaces
// the old handler, which pooled buttons rely on.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace velmora {

template <class C> void BindButton(engine::Button* button, C* owner, void (C::*handler)()) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([ref = engine::Ref<C>(owner), handler] {
        if (C* target = ref.Get()) (target->*handler)();
    });
}

}  // namespace velmora
