#pragma once
// Turns pointer samples into interface events: hit tests in draw order (the topmost element wins), enter
// and exit, press, release, click (a release over what took the press) and drag (a press that moved past
// the threshold; it cancels the click). It also answers whether a pointer is over the interface, so the
// game can ignore touches meant for a button or a panel.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

#include <map>
#include <span>
#include <vector>

namespace engine {

class GameObject;
class UiModule;

// One pointer in one frame: the mouse (always present) or a finger on the screen.
struct PointerSample {
    int id = kMousePointerId;
    Vector2 position;       // screen pixels, origin bottom left
    bool pressed = false;   // went down this frame
    bool released = false;  // went up (or was cancelled) this frame
};

class EventSystem {
public:
    explicit EventSystem(const UiModule& module) : module(module) {}
    static EventSystem& Current();

    float dragThreshold = 10;       // pixels a press must travel before it becomes a drag
    float doubleClickSeconds = 0.3f;

    // One frame of pointers. A pointer missing from the list is treated as lifted where it last was.
    void Process(std::span<const PointerSample> samples);

    // Elements under a screen point that take hits, topmost first.
    std::vector<GameObject*> RaycastAll(Vector2 screenPoint) const;
    GameObject* RaycastTop(Vector2 screenPoint) const;

    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
    bool IsAnyPointerOverGameObject() const;
    const PointerEventData* PointerData(int pointerId) const;

    GameObject* currentSelectedGameObject() const { return selected.Get(); }
    void SetSelectedGameObject(GameObject* object);

private:
    void ProcessSample(const PointerSample& sample);
    void Press(PointerEventData& data, GameObject* over);
    void Release(PointerEventData& data, GameObject* over);
    void Drag(PointerEventData& data);
    void EnterExit(PointerEventData& data, GameObject* over);
    void DeselectUnless(GameObject* over);

    const UiModule& module;
    std::map<int, PointerEventData> pointers;
    Ref<GameObject> selected;
};

}  // namespace engine
