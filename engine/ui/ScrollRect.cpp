/*
 * Scrolls content inside a view by changing the content's anchored position. A drag records where
 * pointer and content started, and OnDrag() places the content from those, held at the edge or
 * stretched past it according to the movement type. LateUpdate() then coasts or springs the
 * content when no drag is on, measures the drag's speed so that a release carries on with it, and
 * finally tells the listeners of a change. Bounds are compared in the view's own space, while the
 * moves are added to the anchored position, so the view and the content's parent are expected to
 * share scale and rotation.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A critically damped spring towards `target`; `speed` carries over between frames.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps the division below finite when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) without calling it: for x = 0.4 it gives 0.6703. A spring at rest 10
    // away from its target, with smoothTime 0.1 and dt 0.02, thus covers about 0.62 in its first
    // step and leaves with a speed near 54.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // The comparison covers both directions: going up, past means above the target; going down, it
    // means at or below it. Snapping there keeps a long frame from swinging the content to the
    // other side.
    if ((target - current > 0) == (result > target)) {  // overshot
        result = target;
        speed = 0;
    }
    return result;
}

// How far content pulled `over` past its edge actually moves: ever less the further it goes.
float RubberDelta(float over, float viewSize) {
    // Avoids dividing by zero; OnDrag() then subtracts the whole offset again, so the content
    // follows the pointer without resistance.
    if (viewSize <= 0) return over;
    // In a view of 400, a pull of 100 moves the content about 48 and a pull of 400 about 142. The
    // result approaches the view's size but does not reach it.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(over);
}

Vector2 MinOf(const Rect& r) { return {r.x, r.y}; }
Vector2 MaxOf(const Rect& r) { return {r.xMax(), r.yMax()}; }
Vector2 SizeOf(const Rect& r) { return {r.width, r.height}; }

}  // namespace

RectTransform& ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return *v;
    auto* own = GetComponent<RectTransform>();
    // A const getter that may still change the object: with no viewport and no rect of its own it
    // adds a RectTransform, so that callers get a reference in any case.
    return own ? *own : *gameObject()->AddComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const { return viewRect().rect(); }

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    // With no content the bounds equal the view's, so nothing is hidden and the normalized
    // position is 0.
    if (!c) return ViewBounds();
    RectTransform& view = viewRect();
    auto corners = c->GetWorldCorners();
    Vector2 lo = view.ScreenToLocal(corners[0]), hi = lo;
    // All four corners are needed because a rotated content's extremes need not lie at the first
    // and third.
    for (Vector2 corner : corners) {
        Vector2 p = view.ScreenToLocal(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, grown around the content's pivot.
    Rect viewBounds = ViewBounds();
    // Content 200 high in a view of 300 with pivot.y 1 has an excess of 100, which is added wholly
    // below. Content aligned to the top therefore counts as inside and is not pulled to the
    // middle.
    for (int axis = 0; axis < 2; ++axis) {
        float excess = AxisValue(SizeOf(viewBounds), axis) - (AxisValue(hi, axis) - AxisValue(lo, axis));
        if (excess <= 0) continue;
        float pivot = AxisValue(c->pivot(), axis);
        AxisRef(lo, axis) -= excess * pivot;
        AxisRef(hi, axis) += excess * (1 - pivot);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Rect c = ContentBounds(), v = ViewBounds();
    float hidden = AxisValue(SizeOf(c), axis) - AxisValue(SizeOf(v), axis);
    float scrolled = AxisValue(MinOf(v), axis) - AxisValue(MinOf(c), axis);
    // With next to nothing hidden the division would blow up, so the answer is one end or the
    // other.
    if (hidden <= 0.001f) return scrolled > 0.001f ? 1.0f : 0.0f;
    // View from -200 to 200 and content 1000 wide starting at -350: 600 is hidden, 150 of it lies
    // before the view's edge, and the result is 0.25.
    return scrolled / hidden;
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect cb = ContentBounds(), vb = ViewBounds();
    float hidden = AxisValue(SizeOf(cb), axis) - AxisValue(SizeOf(vb), axis);
    // The inverse of NormalizedOnAxis(): 0.25 with 600 hidden and the view starting at -200 asks
    // for a content edge at -350. The value is not clamped, so one outside 0 to 1 places the
    // content past its edge.
    float wantedMin = AxisValue(MinOf(vb), axis) - value * hidden;
    float shift = wantedMin - AxisValue(MinOf(cb), axis);
    if (std::fabs(shift) <= 0.01f) return;
    Vector2 position = c->anchoredPosition();
    AxisRef(position, axis) += shift;
    c->SetAnchoredPosition(position);
    // Otherwise Coast() would carry the content away from the position just set.
    AxisRef(velocity_, axis) = 0;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedOnAxis(value.x, 0);
    SetNormalizedOnAxis(value.y, 1);
}

// The move that would bring content shifted by `delta` back inside the view (zero when it is inside).
Vector2 ScrollRect::OffsetToStayInside(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect c = ContentBounds(), v = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float lo = AxisValue(MinOf(c), axis) + AxisValue(delta, axis);
        float hi = AxisValue(MaxOf(c), axis) + AxisValue(delta, axis);
        float gapBelow = AxisValue(MinOf(v), axis) - lo;  // < 0: content starts inside the view
        float gapAbove = AxisValue(MaxOf(v), axis) - hi;  // > 0: content ends inside the view
        // The two gaps cannot both be open, since ContentBounds() is at least as large as the
        // view. With the view starting at 0 and the content at 20, the offset is -20. The small
        // tolerance stops rounding from counting as a gap.
        if (gapBelow < -0.001f) AxisRef(offset, axis) = gapBelow;
        else if (gapAbove > 0.001f) AxisRef(offset, axis) = gapAbove;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
}

// Coasting content stops here, before a drag has begun.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    // Measured in the view's space, not the content's, because the content moves under the pointer
    // during the drag.
    pointerStartLocal = viewRect().ScreenToLocal(e.position);
    contentStartPosition = content->anchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!dragging || !c || !isActiveAndEnabled()) return;
    // Counted from the start of the drag and not from the last event, so resistance and clamping
    // do not add up over time and the content returns with the pointer.
    Vector2 position = contentStartPosition + (viewRect().ScreenToLocal(e.position) - pointerStartLocal);
    Vector2 offset = OffsetToStayInside(position - c->anchoredPosition());
    // Puts the content at its edge, which is all that clamped movement needs. Elastic movement
    // then gives part of the pull back: wanted 100 past the edge in a view of 400, the offset is
    // -100 and the content ends about 48 past it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Vector2 viewSize = SizeOf(ViewBounds());
        for (int axis = 0; axis < 2; ++axis)
            if (AxisValue(offset, axis) != 0)
                AxisRef(position, axis) -= RubberDelta(AxisValue(offset, axis), AxisValue(viewSize, axis));
    }
    SetContentPosition(position);
}

// The velocity is kept, for Coast() to carry on with.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollRect::OnDisable() {
    dragging = false;
    velocity_ = {};
}

// Needs a content; LateUpdate() checks for it. Each axis is handled by itself, so one can spring
// back while the other still coasts.
void ScrollRect::Coast(float dt) {
    RectTransform* c = content.Get();
    Vector2 offset = OffsetToStayInside({});
    if (dragging || (offset == Vector2{} && velocity_ == Vector2{})) return;
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = AxisRef(velocity_, axis);
        float& at = AxisRef(position, axis);
        if (movementType == MovementType::Elastic && AxisValue(offset, axis) != 0) {
            at = SmoothDamp(at, at + AxisValue(offset, axis), speed, elasticity, dt);
            if (std::fabs(speed) < 1) speed = 0;
        } else if (inertia) {
            // Raising to the power of dt makes the slowdown independent of the frame rate: at
            // 0.135, two steps of half a second each keep 0.367, together 0.135.
            speed *= std::pow(decelerationRate, dt);
            // Decay alone would not reach zero; cutting it off below 1 unit per second lets the
            // early return above take effect.
            if (std::fabs(speed) < 1) speed = 0;
            at += speed * dt;
        } else {
            speed = 0;
        }
    }
    if (movementType == MovementType::Clamped) position += OffsetToStayInside(position - c->anchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    float dt = Time::unscaledDeltaTime();
    // A dt of zero would divide by zero in the speed measurement below.
    if (!c || dt <= 0 || IsScaledToNothing()) return;
    Coast(dt);
    if (dragging && inertia) {
        // Relies on previousPosition still holding the last frame's value, so this has to run
        // before NotifyIfMoved() replaces it.
        Vector2 measured = (c->anchoredPosition() - previousPosition) / dt;
        // Smooths out uneven pointer events: at dt 0.02 the velocity goes 20% of the way to the
        // measured one, and from 0.1 seconds up it takes it over whole.
        velocity_ = velocity_ + (measured - velocity_) * Mathf::Clamp01(dt * 10);
    }
    NotifyIfMoved();
}

// A view scaled to nothing (a dialog opening from zero) has no bounds to keep the content within.
bool ScrollRect::IsScaledToNothing() const {
    Affine2D toWorld = viewRect().transform().localToWorld();
    return toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0;
}

void ScrollRect::NotifyIfMoved() {
    Rect contentBounds = ContentBounds(), viewBounds = ViewBounds();
    Vector2 position = content->anchoredPosition();
    if (contentBounds == previousContentBounds && viewBounds == previousViewBounds && position == previousPosition)
        return;
    // Stored before the listeners run, so content moved by a listener differs from these values
    // and is reported in the next LateUpdate().
    previousContentBounds = contentBounds;
    previousViewBounds = viewBounds;
    previousPosition = position;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::Fields(FieldTable<ScrollRect>& t) {
    using S = ScrollRect;
    // Speed, drag state and listeners are left out of the table; it holds settings and references.
    t.Add("content", &S::content)
        .Add("viewport", &S::viewport)
        .Add("horizontal", &S::horizontal)
        .Add("vertical", &S::vertical)
        .Add("movementType", &S::movementType)
        .Add("elasticity", &S::elasticity)
        .Add("inertia", &S::inertia)
        .Add("decelerationRate", &S::decelerationRate);
}

}  // namespace engine
