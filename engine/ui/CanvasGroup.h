#pragma once
// Fades and locks a whole branch of an interface: alpha multiplies what it holds, `interactable` false
// turns its buttons off, `blocksRaycasts` false lets pointers pass through it.
#include "engine/core/Component.h"

namespace engine {

template <class T> class FieldTable;
class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether every enabled group from `object` up (to the first that ignores its parents) allows input.
    static bool AllowsInteraction(const GameObject& object);
    void Awake() override;
    void OnDestroy() override;
    static void Fields(FieldTable<CanvasGroup>& t);
};

// Clips what lies below it, for drawing and for hit tests, to its rectangle (scroll views).
class RectMask2D : public Component {
public:
    void Awake() override;
    void OnDestroy() override;
    static void Fields(FieldTable<RectMask2D>&) {}
};

}  // namespace engine
