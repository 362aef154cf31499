#pragma once
// What a pointer (the mouse or one finger) is doing over the interface, and the handler interfaces a
// component implements to hear about it. The event system calls a handler on the element under the
// pointer or the nearest ancestor that has one: a press on a button's label reaches the button.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

inline constexpr int kMousePointerId = -1;  // touches use their finger ids, from 0

struct PointerEventData {
    int pointerId = kMousePointerId;
    Vector2 position;       // screen pixels, origin bottom left
    Vector2 delta;          // since the previous frame
    Vector2 pressPosition;
    bool pressed = false;   // held down
    bool dragging = false;
    bool eligibleForClick = false;  // pressed and not (yet) turned into a drag
    int clickCount = 0;
    double clickTime = 0;
    Ref<GameObject> pointerEnter;     // the element hit under the pointer
    Ref<GameObject> pointerPress;     // the element that took the press
    Ref<GameObject> rawPointerPress;  // the element hit at the press
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;      // the element that takes the drag
};

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
// Released over the element that took the press, without having become a drag.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// At the press, on the element that would take a drag (a scroll view stops its coasting here).
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

namespace ExecuteEvents {

template <class H> bool CanHandle(const GameObject& object) {
    for (const auto& c : object.Components())
        if (c->isActiveAndEnabled() && ComponentCast<H>(c.get())) return true;
    return false;
}

// The object itself or its nearest ancestor with an active handler of kind H.
template <class H> GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* at = object; at; at = at->transform().parent() ? at->transform().parent()->gameObject() : nullptr)
        if (CanHandle<H>(*at)) return at;
    return nullptr;
}

// Calls `call` on every active handler of kind H on the object. Handlers may destroy things: each is
// looked up again before it is called.
template <class H, class F> bool Execute(GameObject* object, F&& call) {
    if (!object) return false;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : object->Components())
        if (c->isActiveAndEnabled() && ComponentCast<H>(c.get())) handlers.push_back(c.get());
    for (const Ref<Component>& ref : handlers)
        if (Component* c = ref.Get(); c && c->isActiveAndEnabled()) call(*ComponentCast<H>(c));
    return !handlers.empty();
}

template <class H, class F> GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
    GameObject* handler = GetEventHandler<H>(object);
    Execute<H>(handler, std::forward<F>(call));
    return handler;
}

}  // namespace ExecuteEvents

}  // namespace engine
