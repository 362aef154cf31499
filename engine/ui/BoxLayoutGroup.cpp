/*
 * Places children one after another on the main axis and aligns each by itself on the cross axis,
 * where axis 0 is width and 1 is height. PreferredSize and the two arranging steps measure
 * children through ChildSize, so the size a group asks for matches the one it lays out before any
 * spare room is shared.
 */
#include "engine/ui/BoxLayoutGroup.h"

#include "engine/json/FieldTable.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, int axis) const {
    return Controls(axis) ? PreferredOf(child, axis) : SizeOf(child, axis);
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    std::vector<RectTransform*> children = LayoutChildren();
    float total = 0;
    for (RectTransform* child : children) {
        float size = ChildSize(*child, axis);
        // Sizes add up along the main axis, while across it the largest counts. Children of 30, 50
        // and 20 with spacing 10 need 120 along and 50 across, plus padding.
        total = axis == mainAxis ? total + size : std::max(total, size);
    }
    if (axis == mainAxis && children.size() > 1) total += spacing * float(children.size() - 1);
    return total + PaddingTotal(axis);
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    std::vector<RectTransform*> children = LayoutChildren();
    // ArrangeMain relies on this: size() - 1 is unsigned and would wrap to a huge number for an
    // empty list.
    if (children.empty()) return;
    ArrangeMain(children);
    ArrangeCross(children);
}

// Spare room is shared by flexible weight. With 300 inside, children of 50 and 100 and spacing 10,
// 140 is left; equal weights make slots of 120 and 170, the second starting 130 after the padding.
void HorizontalOrVerticalLayoutGroup::ArrangeMain(const std::vector<RectTransform*>& children) {
    const int axis = mainAxis;
    std::vector<float> sizes, flexible;
    float used = spacing * float(children.size() - 1), totalFlexible = 0;
    for (RectTransform* child : children) {
        sizes.push_back(ChildSize(*child, axis));
        flexible.push_back(Expands(axis) ? 1.0f : FlexibleOf(*child, axis));
        used += sizes.back();
        totalFlexible += flexible.back();
    }
    float room = AxisValue(InnerSize(), axis) - used;
    bool share = room > 0 && totalFlexible > 0;
    // Alignment moves the whole row only when room is left and no child takes it. When the
    // children overflow, they start at the padding and run past the far end.
    float pos = PaddingStart(axis) + (room > 0 && !share ? room * AlignmentOnAxis(axis) : 0);
    for (size_t i = 0; i < children.size(); ++i) {
        float slot = sizes[i] + (share ? room * flexible[i] / totalFlexible : 0);
        if (Controls(axis)) {
            PlaceAlong(*children[i], axis, pos, slot);
        } else {
            // A child that keeps its size is aligned within its slot; without a share the slot
            // equals its size and the shift is 0.
            PlaceAlong(*children[i], axis, pos + (slot - sizes[i]) * AlignmentOnAxis(axis), std::nullopt);
        }
        pos += slot + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::ArrangeCross(const std::vector<RectTransform*>& children) {
    const int axis = 1 - mainAxis;
    float room = AxisValue(InnerSize(), axis);
    for (RectTransform* child : children) {
        float size = Controls(axis) && Expands(axis) ? room : ChildSize(*child, axis);
        // A child larger than the room gets a negative shift: 20 too large at alignment 0.5, it
        // starts 10 before the padding.
        float pos = PaddingStart(axis) + (room - size) * AlignmentOnAxis(axis);
        PlaceAlong(*child, axis, pos, Controls(axis) ? std::optional<float>(size) : std::nullopt);
    }
}

// Lists the values the arranging reads, so a new field that affects placement belongs here too.
void HorizontalOrVerticalLayoutGroup::AddLayoutInputs(LayoutInputs& into) const {
    LayoutGroup::AddLayoutInputs(into);
    into.Add(spacing), into.Add(childControlWidth), into.Add(childControlHeight);
    into.Add(childForceExpandWidth), into.Add(childForceExpandHeight), into.Add(mainAxis);
}

void HorizontalOrVerticalLayoutGroup::Fields(FieldTable<HorizontalOrVerticalLayoutGroup>& t) {
    using G = HorizontalOrVerticalLayoutGroup;
    // mainAxis is left out because the derived class fixes it in its constructor.
    t.Inherit<LayoutGroup>()
        .Add("spacing", &G::spacing)
        .Add("childControlWidth", &G::childControlWidth)
        .Add("childControlHeight", &G::childControlHeight)
        .Add("childForceExpandWidth", &G::childForceExpandWidth)
        .Add("childForceExpandHeight", &G::childForceExpandHeight);
}

void HorizontalLayoutGroup::Fields(FieldTable<HorizontalLayoutGroup>& t) { t.Inherit<HorizontalOrVerticalLayoutGroup>(); }
void VerticalLayoutGroup::Fields(FieldTable<VerticalLayoutGroup>& t) { t.Inherit<HorizontalOrVerticalLayoutGroup>(); }

}  // namespace engine
