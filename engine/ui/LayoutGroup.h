#pragma once
// Layout groups place the active children of their element: in a row, a column or a grid. A child with a
// LayoutElement may state its preferred size, or stay out of the layout. Layouts run in the interface's
// layout pass, from the canvas down, before hit tests and before drawing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiDrawList.h"

#include <optional>
#include <vector>

namespace engine {

template <class T> class FieldTable;
class LayoutInputs;
class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
    static void Fields(FieldTable<RectOffset>& t);
};

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;  // below 0: not stated
    float preferredHeight = -1;
    float flexibleWidth = -1;   // share of the space left over; below 0: none
    float flexibleHeight = -1;
    void AddLayoutInputs(LayoutInputs& into) const;
    static void Fields(FieldTable<LayoutElement>& t);
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void Arrange() = 0;
    // What the group needs along an axis (0 horizontal, 1 vertical) for its children and padding.
    virtual float PreferredSize(int axis) const = 0;
    // Its settings, for the layout pass's record of what it reads (LayoutInputs).
    virtual void AddLayoutInputs(LayoutInputs& into) const;

    // The size a child asks for along an axis: its LayoutElement's, else its own layout group's, else 0.
    static float PreferredOf(const RectTransform& child, int axis);
    static float FlexibleOf(const RectTransform& child, int axis);
    void Awake() override;
    void OnDestroy() override;
    static void Fields(FieldTable<LayoutGroup>& t);

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform& rectTransform() const;
    Vector2 InnerSize() const;  // the rectangle less the padding
    // How far into the free space the children sit: 0 left/top, 0.5 centre, 1 right/bottom.
    float AlignmentOnAxis(int axis) const;
    float PaddingStart(int axis) const { return axis == 0 ? padding.left : padding.top; }
    float PaddingTotal(int axis) const { return axis == 0 ? padding.horizontal() : padding.vertical(); }
    // Sets the child's place along an axis, `pos` measured from the left (x) or the top (y) edge; with a
    // size the child is resized too.
    static void PlaceAlong(RectTransform& child, int axis, float pos, std::optional<float> size);
    static float SizeOf(const RectTransform& child, int axis);
};

inline float& AxisRef(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float AxisValue(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace engine
