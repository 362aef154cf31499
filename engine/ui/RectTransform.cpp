/*
 * Turns anchors, pivot, offset and size into a rectangle and writes the pivot's place into the
 * object's Transform. Setters that change anchors, pivot or size go through Changed(), which
 * outdates the cached sizes and, once the rect has been applied, runs ApplyTree() over it and the
 * rects below. Reading goes the other way: anchoredPosition() compares the Transform with what was
 * last written and takes over a move made by someone else. Sizes are worked out on demand from the
 * parent's and checked against one counter shared by all rects. Before the first Apply(), new
 * values are merely stored.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutPass.h"

#include <algorithm>

namespace engine {

namespace {

// One increment outdates the cached size of each rect without walking any tree. It starts at 1
// while cachedEpoch starts at 0, so a new rect cannot take its empty cache for a result.
uint64_t sizeEpoch = 1;  // sizes worked out under an older epoch are worked out again

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
float& AxisOf(Vector2& v, RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? v.x : v.y; }

std::array<Vector2, 4> Corners(const Rect& r, const Affine2D& toWorld) {
    return {toWorld.Apply({r.xMin(), r.yMin()}), toWorld.Apply({r.xMin(), r.yMax()}),
            toWorld.Apply({r.xMax(), r.yMax()}), toWorld.Apply({r.xMax(), r.yMin()})};
}

}  // namespace

// Keeps the number of the anchored position, not the place on screen. In a parent 200 wide with
// both pivots at 0.5, moving anchorMin.x from 0.5 to 0 while anchorMax.x stays 0.5 shifts the
// reference point from 0 to -50, so the element goes 50 to the left and grows by 100.
void RectTransform::SetAnchorMin(Vector2 v) {
    if (v == anchorMin_) return;
    Vector2 keep = anchoredPosition();
    anchorMin_ = v;
    anchoredPosition_ = keep;
    Changed();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == anchorMax_) return;
    Vector2 keep = anchoredPosition();
    anchorMax_ = v;
    anchoredPosition_ = keep;
    Changed();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

// With the anchors together the pivot point stays put and the rectangle shifts around it: at width
// 100, going from pivot 0.5 to 0 moves the left edge from -50 to 0. With the anchors apart the
// reference point depends on the pivot too and moves along.
void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    Vector2 keep = anchoredPosition();
    pivot_ = v;
    anchoredPosition_ = keep;
    Changed();
}

// A local position equal to the last one written means nobody else moved the element, so the
// stored value stands. Otherwise the move is measured from the reference point of that write:
// written at 30 with reference -50 the value is 80, and a tween to 40 makes it 40 + 50 = 90.
Vector2 RectTransform::anchoredPosition() const {
    if (!applied || !gameObject()) return anchoredPosition_;
    Vector2 local = gameObject()->transform().localPosition().xy();
    const Transform* parent = gameObject()->transform().parent();
    ObjectId parentId = parent ? parent->gameObject()->id() : ObjectId{};
    if (parentId != writtenParent) {
        // Re-parented: a kept local pose keeps the anchored position; a kept world pose is measured anew.
        return local == writtenLocal ? anchoredPosition_ : local - AnchorReference();
    }
    return local == writtenLocal ? anchoredPosition_ : local - writtenReference;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    // Apply() on this rect is enough: the offset affects neither its size nor the local positions
    // of its children, which follow through the Transform hierarchy.
    if (applied) Apply();
}

// The pivot stays where it is, so growth is shared out by it: with pivot 0.5, a width going from
// 100 to 120 moves each side by 10.
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    anchoredPosition_ = anchoredPosition();
    sizeDelta_ = v;
    Changed();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_); }

// Moves the lower-left corner and leaves the upper-right one alone. With position 10, size 100 and
// pivot 0.5 the offsets are -40 and 60; setting -20 gives a shift of 20, position 20 and size 80,
// and the upper offset is still 20 + 40 = 60.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 shift = v - offsetMin();
    anchoredPosition_ = anchoredPosition() + Mul(shift, Vector2::one() - pivot_);
    sizeDelta_ -= shift;
    Changed();
}

// The mirror of SetOffsetMin: the position moves by the pivot's share of the shift and the size
// grows by all of it, which leaves offsetMin unchanged.
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 shift = v - offsetMax();
    anchoredPosition_ = anchoredPosition() + Mul(shift, pivot_);
    sizeDelta_ += shift;
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize{ParentRect().width, ParentRect().height};
    Vector2 span = anchorMax_ - anchorMin_;
    Vector2 delta = sizeDelta_;
    // The anchors' span already supplies part of the size, so the delta holds the rest: 300 wanted
    // in a parent 400 wide with anchors 0 to 0.5 gives 300 - 200 = 100. The result is negative
    // when the span is larger than the wanted size.
    AxisOf(delta, axis) = size - AxisOf(parentSize, axis) * AxisOf(span, axis);
    SetSizeDelta(delta);
}

void RectTransform::StretchToParent() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsetMin({0, 0});
    SetOffsetMax({0, 0});
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::InvalidateSizes() { ++sizeEpoch; }

Vector2 RectTransform::size() const {
    const Transform* parentTransform = gameObject() ? transform().parent() : nullptr;
    ObjectId parentId = parentTransform ? parentTransform->gameObject()->id() : ObjectId{};
    // The epoch alone would miss a re-parent, which can happen through the Transform without
    // InvalidateSizes(), so the parent's id has to match as well.
    if (cachedEpoch == sizeEpoch && cachedParent == parentId) return cachedSize;
    const RectTransform* parent = parentTransform ? parentTransform->gameObject()->GetComponent<RectTransform>() : nullptr;
    // Asking the parent recurses upwards until a valid cache or a rect without a parent rect ends
    // it. A Canvas supplies the size just for such a topmost rect; a nested one is laid out like
    // any other element.
    if (parent) {
        Vector2 parentSize = parent->size(), span = anchorMax_ - anchorMin_;
        cachedSize = Vector2{parentSize.x * span.x, parentSize.y * span.y} + sizeDelta_;
    } else if (const Canvas* canvas = gameObject() ? GetComponent<Canvas>() : nullptr) {
        cachedSize = canvas->logicalSize();
    } else {
        cachedSize = sizeDelta_;  // nothing to stretch against
    }
    cachedEpoch = sizeEpoch;
    cachedParent = parentId;
    return cachedSize;
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const { return Corners(rect(), transform().localToWorld()); }

Rect RectTransform::WorldBounds() const { return BoundsOf(rect(), transform().localToWorld()); }

Rect RectTransform::BoundsOf(const Rect& local, const Affine2D& toWorld) {
    return toWorld.ApplyToRect(local);
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const { return transform().InverseTransformPoint(screenPoint); }

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Affine2D toWorld = transform().localToWorld();
    // A zero determinant means the matrix has no inverse, so the point could not be brought into
    // local space below.
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;  // scaled to nothing
    return rect().Contains(toWorld.Inverse().Apply(screenPoint));
}

// Looks at the direct parent alone: an object without a RectTransform in between makes the rect
// below it a topmost one.
RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

bool RectTransform::IsRootCanvas() const { return gameObject() && !parentRect() && GetComponent<Canvas>(); }

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = gameObject() ? parentRect() : nullptr;
    return parent ? parent->rect() : Rect{};
}

// The point, in the parent's space, from which the anchored position is measured: the pivot's
// fraction of the way between the anchors. In a parent 200 wide whose left edge is at -100,
// anchors 0.25 to 0.75 with pivot 0 give -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference() const {
    Rect parent = ParentRect();
    Vector2 within = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return Vector2{parent.x, parent.y} + Mul({parent.width, parent.height}, within);
}

void RectTransform::Apply() {
    const RectTransform* parent = parentRect();
    if (Canvas* canvas = parent ? nullptr : GetComponent<Canvas>()) {
        canvas->Place();  // a root canvas sits on the screen
        applied = true;
        return;
    }
    // Has to come before the written fields are replaced, since anchoredPosition() tells a foreign
    // move by comparing with them. On the first call `applied` is still false, so the stored value
    // wins over whatever the Transform holds.
    anchoredPosition_ = anchoredPosition();
    Transform& t = transform();
    writtenParent = parent ? parent->gameObject()->id() : ObjectId{};
    writtenReference = AnchorReference();
    writtenLocal = writtenReference + anchoredPosition_;
    Vector3 local = t.localPosition();
    // Depth is not part of the layout, so z is passed through as it was.
    if (local.xy() != writtenLocal) t.SetLocalPosition({writtenLocal.x, writtenLocal.y, local.z});
    applied = true;
}

// A child's place depends on this rect's size and pivot, so the children are written again too.
// The walk does not go below a child that has no RectTransform.
void RectTransform::ApplyTree() {
    Apply();
    const Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (auto* child = t.GetChild(i)->gameObject()->GetComponent<RectTransform>()) child->ApplyTree();
}

void RectTransform::Changed() {
    // Comes first because ApplyTree() reads the parent sizes, which would otherwise come from the
    // old epoch.
    InvalidateSizes();
    if (applied) ApplyTree();  // before Awake the values only wait for it
}

void RectTransform::AddLayoutInputs(LayoutInputs& into) const {
    into.Add(anchorMin_), into.Add(anchorMax_), into.Add(pivot_), into.Add(anchoredPosition_), into.Add(sizeDelta_);
    into.Add(applied);
}

// The returned reference points into the cache, which a later rebuild refills in place. Graphics
// are collected in component order; of several components of another kind the last one is kept.
const UiParts& RectTransform::parts() const {
    // A pool's reissue renames the parts, so the cache answers only for the ids it was made under.
    if (partsKnown && partsOwner == gameObject()->id()) return cachedParts;
    cachedParts = {};
    for (const auto& component : gameObject()->Components()) {
        Component* c = component.get();
        if (c == this) continue;
        if (auto* graphic = ComponentCast<Graphic>(c)) cachedParts.graphics.push_back(graphic);
        else if (auto* group = ComponentCast<CanvasGroup>(c)) cachedParts.group = group;
        else if (auto* mask = ComponentCast<RectMask2D>(c)) cachedParts.mask = mask;
        else if (auto* layout = ComponentCast<LayoutGroup>(c)) cachedParts.layout = layout;
        else if (auto* fitter = ComponentCast<ContentSizeFitter>(c)) cachedParts.fitter = fitter;
    }
    partsKnown = true;
    partsOwner = gameObject()->id();
    return cachedParts;
}

// Just marks the list as outdated; the next parts() call rebuilds it, so several changes in a row
// cost one lookup.
void RectTransform::PartsChanged(const GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) rt->partsKnown = false;
}

void RectTransform::Awake() {
    // Children may have cached a size from when this object had no RectTransform. Their parent id
    // is still the same, so the epoch has to move for them to notice; OnDestroy() does it for the
    // opposite case.
    InvalidateSizes();
    ApplyTree();
}

void RectTransform::OnDestroy() { InvalidateSizes(); }

void RectTransform::Fields(FieldTable<RectTransform>& t) {
    using R = RectTransform;
    // Going through the accessors means that a value read includes moves made through the
    // Transform, and a value set is laid out like any other change.
    t.AddProperty<Vector2>("anchorMin", &R::anchorMin, &R::SetAnchorMin)
        .AddProperty<Vector2>("anchorMax", &R::anchorMax, &R::SetAnchorMax)
        .AddProperty<Vector2>("pivot", &R::pivot, &R::SetPivot)
        .AddProperty<Vector2>("anchoredPosition", &R::anchoredPosition, &R::SetAnchoredPosition)
        .AddProperty<Vector2>("sizeDelta", &R::sizeDelta, &R::SetSizeDelta)
        // The offsets restate the anchored position and size: documents may use them, copies need not.
        .AddProperty<Vector2>("offsetMin", &R::offsetMin, &R::SetOffsetMin, {.excluded = true})
        .AddProperty<Vector2>("offsetMax", &R::offsetMax, &R::SetOffsetMax, {.excluded = true});
}

}  // namespace engine
