/*
 * Answers whether the groups around an object let it be used, and tells RectTransform when a group
 * or mask is added or destroyed.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Walks from the object itself upwards. A group that is not interactable refuses even if it
// ignores its parents, because that test comes first; an interactable one that ignores them ends
// the walk with yes. Disabled groups are passed over, flags and all.
bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        auto* rt = t->gameObject()->GetComponent<RectTransform>();
        if (!rt) break;  // groups act within an interface
        const CanvasGroup* group = rt->parts().group.Get();
        if (!group || !group->isActiveAndEnabled()) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

void CanvasGroup::Awake() { RectTransform::PartsChanged(*gameObject()); }
void CanvasGroup::OnDestroy() { RectTransform::PartsChanged(*gameObject()); }
void RectMask2D::Awake() { RectTransform::PartsChanged(*gameObject()); }
void RectMask2D::OnDestroy() { RectTransform::PartsChanged(*gameObject()); }

void CanvasGroup::Fields(FieldTable<CanvasGroup>& t) {
    t.Add("alpha", &CanvasGroup::alpha)
        .Add("interactable", &CanvasGroup::interactable)
        .Add("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Add("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine
