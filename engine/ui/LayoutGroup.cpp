/*
 * Supplies what concrete layout groups share: collecting the children that take part, asking their
 * preferred and flexible sizes, and placing them along one axis at a time. Axis 0 runs right from
 * the left edge and axis 1 runs down from the top. Subclasses supply Arrange and PreferredSize;
 * nested groups are measured by calling PreferredSize on the inner group, so a size request can
 * travel down several levels.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectOffset::Fields(FieldTable<RectOffset>& t) {
    t.Add("left", &RectOffset::left).Add("right", &RectOffset::right);
    t.Add("top", &RectOffset::top).Add("bottom", &RectOffset::bottom);
}

namespace {
// A disabled element counts as absent, so its sizes and its ignoreLayout have no effect.
const LayoutElement* ElementOf(const RectTransform& child) {
    auto* element = child.GetComponent<LayoutElement>();
    return element && element->enabled() ? element : nullptr;
}
}  // namespace

// Each axis falls through on its own: an element with width 100 and height -1 gives 100 across,
// while the height comes from the child's own group, or is 0 without an active one.
float LayoutGroup::PreferredOf(const RectTransform& child, int axis) {
    if (const LayoutElement* e = ElementOf(child)) {
        float stated = axis == 0 ? e->preferredWidth : e->preferredHeight;
        if (stated >= 0) return stated;
    }
    if (const LayoutGroup* group = child.parts().layout.Get(); group && group->isActiveAndEnabled())
        return group->PreferredSize(axis);
    return 0;
}

float LayoutGroup::FlexibleOf(const RectTransform& child, int axis) {
    const LayoutElement* e = ElementOf(child);
    float stated = e ? (axis == 0 ? e->flexibleWidth : e->flexibleHeight) : -1;
    return stated > 0 ? stated : 0;
}

// Keeps sibling order, which is therefore the order a group sees its children in.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject* child = t.GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        const LayoutElement* e = rt ? ElementOf(*rt) : nullptr;
        if (rt && !(e && e->ignoreLayout)) children.push_back(rt);
    }
    return children;
}

RectTransform& LayoutGroup::rectTransform() const {
    auto* rt = GetComponent<RectTransform>();
    return rt ? *rt : *gameObject()->AddComponent<RectTransform>();
}

// Not clamped: padding larger than the rectangle gives a negative size.
Vector2 LayoutGroup::InnerSize() const {
    Vector2 size = rectTransform().size();
    return {size.x - padding.horizontal(), size.y - padding.vertical()};
}

// The anchor value counts along rows of three. Index 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3 =
// 1, so 0.5 down.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    int index = int(childAlignment);
    return axis == 0 ? float(index % 3) * 0.5f : float(index / 3) * 0.5f;
}

float LayoutGroup::SizeOf(const RectTransform& child, int axis) { return AxisValue(child.size(), axis); }

void LayoutGroup::PlaceAlong(RectTransform& child, int axis, float pos, std::optional<float> size) {
    // Read before the anchors change, so a child that keeps its size keeps the one it had on
    // entry.
    float length = size ? *size : SizeOf(child, axis);
    float edge = axis == 0 ? 0.0f : 1.0f;  // children hang from the left and the top
    Vector2 anchorMin = child.anchorMin(), anchorMax = child.anchorMax();
    AxisRef(anchorMin, axis) = edge;
    AxisRef(anchorMax, axis) = edge;
    child.SetAnchors(anchorMin, anchorMax);
    Vector2 delta = child.sizeDelta();
    // With both anchors on one edge there is no stretch, so the size delta is the length itself.
    AxisRef(delta, axis) = length;
    child.SetSizeDelta(delta);
    Vector2 position = child.anchoredPosition();
    float pivot = AxisValue(child.pivot(), axis);
    // The position is that of the pivot, and y grows upwards. For pos 10, length 40 and pivot 0.5,
    // x is 10 + 20 = 30 and y is -10 - 20 = -30.
    AxisRef(position, axis) = axis == 0 ? pos + length * pivot : -pos - length * (1 - pivot);
    child.SetAnchoredPosition(position);
}

// A subclass with more settings has to add them too, or changing them leaves the record equal and
// the pass is skipped.
void LayoutGroup::AddLayoutInputs(LayoutInputs& into) const {
    into.Add(padding.left), into.Add(padding.right), into.Add(padding.top), into.Add(padding.bottom);
    into.Add(int(childAlignment));
}

void LayoutElement::AddLayoutInputs(LayoutInputs& into) const {
    into.Add(ignoreLayout), into.Add(preferredWidth), into.Add(preferredHeight);
    into.Add(flexibleWidth), into.Add(flexibleHeight);
}

// parts().layout is where PreferredOf and the layout pass look for a group, so its arrival and
// removal are both announced.
void LayoutGroup::Awake() { RectTransform::PartsChanged(*gameObject()); }
void LayoutGroup::OnDestroy() { RectTransform::PartsChanged(*gameObject()); }

void LayoutElement::Fields(FieldTable<LayoutElement>& t) {
    t.Add("ignoreLayout", &LayoutElement::ignoreLayout)
        .Add("preferredWidth", &LayoutElement::preferredWidth)
        .Add("preferredHeight", &LayoutElement::preferredHeight)
        .Add("flexibleWidth", &LayoutElement::flexibleWidth)
        .Add("flexibleHeight", &LayoutElement::flexibleHeight);
}

void LayoutGroup::Fields(FieldTable<LayoutGroup>& t) {
    t.Add("padding", &LayoutGroup::padding).Add("childAlignment", &LayoutGroup::childAlignment);
}

}  // namespace engine
