/*
 * Flattens the canvas hierarchies into the list that drawing and hit tests share. CollectDrawOrder
 * starts at each active canvas and Walk descends depth first, handing down the matrix, alpha,
 * raycast flag and clip gathered so far. An object adds its own graphics before its children are
 * visited, so children land later in the list and are drawn on top. SortCanvases fixes the order
 * among canvases and has to run beforehand if that order matters, because CollectDrawOrder keeps
 * the order it is given.
 */
#include "engine/ui/DrawOrder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

// Passed by value down the recursion, so what one branch changes never reaches its siblings.
struct Inherited {
    Affine2D toWorld;
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
};

// Rectangles that do not overlap give a zero-sized result instead of a negative one: x ranges
// 0..10 and 20..30 yield x 20, width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The reset comes before the group's own values are applied: under a parent alpha of 0.5, a group
// of 0.5 gives 0.25, or 0.5 if it ignores its parents.
void ApplyGroup(const CanvasGroup& group, Inherited& state) {
    if (group.ignoreParentGroups) state.alpha = 1, state.blocksRaycasts = true;
    state.alpha *= group.alpha;
    state.blocksRaycasts = state.blocksRaycasts && group.blocksRaycasts;
}

// Needs toWorld to include this object already, as the clip is kept in screen space; nested masks
// narrow it further.
void ApplyMask(const RectTransform& rt, Inherited& state) {
    Rect bounds = RectTransform::BoundsOf(rt.rect(), state.toWorld);
    state.clip = state.clip ? Intersect(*state.clip, bounds) : bounds;
}

// Composes the matrices the way Transform::localToWorld does, once per object instead of once per use.
void Walk(const GameObject& object, Inherited state, std::vector<DrawEntry>& out) {
    if (!object.activeSelf()) return;
    const Transform& t = object.transform();
    Vector3 scale = t.localScale();
    state.toWorld = state.toWorld * Affine2D::Compose(t.localPosition().xy(), t.localRotation(), {scale.x, scale.y});
    const RectTransform* rt = object.GetComponent<RectTransform>();
    if (!rt) return;  // not part of the interface: nor is anything below it
    const UiParts& parts = rt->parts();
    if (const CanvasGroup* group = parts.group.Get(); group && group->isActiveAndEnabled()) ApplyGroup(*group, state);
    if (const RectMask2D* mask = parts.mask.Get(); mask && mask->isActiveAndEnabled()) ApplyMask(*rt, state);
    for (const Ref<Graphic>& ref : parts.graphics)
        if (Graphic* graphic = ref.Get(); graphic && graphic->isActiveAndEnabled())
            out.push_back({graphic, {state.toWorld, state.alpha}, state.blocksRaycasts, state.clip});
    for (int i = 0; i < t.childCount(); ++i) Walk(*t.GetChild(i)->gameObject(), state, out);
}

// Sibling indices from the root down: compares as hierarchy (depth-first) order.
std::vector<int> HierarchyPath(const Transform& t) {
    std::vector<int> path;
    for (const Transform* at = &t; at; at = at->parent()) path.push_back(at->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

std::vector<DrawEntry> CollectDrawOrder(const std::vector<Canvas*>& rootCanvases) {
    std::vector<DrawEntry> out;
    for (Canvas* canvas : rootCanvases) {
        if (!canvas->gameObject()->activeInHierarchy()) continue;
        Inherited start;
        // Walk multiplies in the canvas's own local transform, so the start is its parent's
        // matrix; using the canvas's own would apply that transform twice.
        if (const Transform* above = canvas->transform().parent()) start.toWorld = above->localToWorld();
        Walk(*canvas->gameObject(), start, out);
    }
    return out;
}

void SortCanvases(std::vector<Canvas*>& canvases) {
    std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
    for (Canvas* c : canvases) keyed.push_back({HierarchyPath(c->transform()), c});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second->sortingOrder != b.second->sortingOrder) return a.second->sortingOrder < b.second->sortingOrder;
        // Vectors compare element by element and a prefix sorts first: {0,2} comes before {0,2,1},
        // which comes before {1}.
        return a.first < b.first;
    });
    for (size_t i = 0; i < keyed.size(); ++i) canvases[i] = keyed[i].second;
}

}  // namespace engine
