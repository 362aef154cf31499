#pragma once
// A view onto content larger than itself: dragging moves the content, which coasts on after a flick
// (inertia) and springs back when pulled past its edge (elastic) or stops there (clamped). The normalized
// position says where the view is: 0 at the content's left (bottom) edge, 1 at its right (top) edge.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/json/EnumNames.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

template <class T> class FieldTable;
class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;        // seconds the spring takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of speed kept after a second
    UiEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
    float verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

    Vector2 velocity() const { return velocity_; }  // content units per second
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging; }

    RectTransform& viewRect() const;
    Rect ViewBounds() const;     // in the view's own space
    Rect ContentBounds() const;  // the content in the view's space, grown to at least the view's size

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;
    static void Fields(FieldTable<ScrollRect>& t);

    // Moves the content to a position (the content's anchored position), on the enabled axes only.
    void SetContentPosition(Vector2 position);

private:
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float value, int axis);
    Vector2 OffsetToStayInside(Vector2 delta) const;
    void Coast(float dt);
    bool IsScaledToNothing() const;
    void NotifyIfMoved();

    Vector2 velocity_;
    bool dragging = false;
    Vector2 pointerStartLocal;
    Vector2 contentStartPosition;
    Vector2 previousPosition;
    Rect previousContentBounds, previousViewBounds;
};

template <> struct EnumNames<ScrollRect::MovementType> {
    static constexpr std::pair<ScrollRect::MovementType, const char*> entries[] = {
        {ScrollRect::MovementType::Unrestricted, "Unrestricted"},
        {ScrollRect::MovementType::Elastic, "Elastic"},
        {ScrollRect::MovementType::Clamped, "Clamped"}};
};

}  // namespace engine
