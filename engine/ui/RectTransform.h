#pragma once
// The rectangle of an interface element, laid out against its parent's rectangle: anchors (fractions of
// the parent), a pivot (fraction of its own rectangle), the pivot's offset from the anchors and the size
// beyond the anchors. The object's Transform still carries the hierarchy and the pose: the rect
// transform writes the pivot's place into the local position, and adopts it when something else (a tween,
// SetParent keeping the world pose) moved the Transform directly.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Ref.h"

#include <array>
#include <vector>

namespace engine {

template <class T> class FieldTable;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class LayoutInputs;
class RectMask2D;

// The other interface components on an element that the layout, draw and hit-test passes ask about,
// looked up once instead of on every pass.
struct UiParts {
    std::vector<Ref<Graphic>> graphics;  // in component order
    Ref<CanvasGroup> group;
    Ref<RectMask2D> mask;
    Ref<LayoutGroup> layout;
    Ref<ContentSizeFitter> fitter;
};

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const;  // the pivot relative to the anchors' reference point
    void SetAnchoredPosition(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }  // size beyond the anchors' span
    void SetSizeDelta(Vector2 v);
    Vector2 offsetMin() const;  // lower-left corner relative to the lower-left anchor
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;  // upper-right corner relative to the upper-right anchor
    void SetOffsetMax(Vector2 v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetAnchors(Vector2 min, Vector2 max);
    void StretchToParent();  // anchors 0..1, both offsets 0

    // In the element's own space: the pivot is the origin.
    Rect rect() const;
    Vector2 size() const;
    // Bottom-left, top-left, top-right, bottom-right, in world (= screen pixel) space.
    std::array<Vector2, 4> GetWorldCorners() const;
    Rect WorldBounds() const;  // axis-aligned bounds of the corners
    static Rect BoundsOf(const Rect& local, const Affine2D& toWorld);
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    RectTransform* parentRect() const;
    bool IsRootCanvas() const;
    // Sizes are kept until a rect transform changes anywhere (or the layout pass begins): then every
    // size is worked out again from its parent's on first use.
    static void InvalidateSizes();
    // Writes the pivot's place into the Transform (adopting a move made through the Transform first);
    // ApplyTree does the same for every rect below, whose rectangles hang on this one.
    void Apply();
    void ApplyTree();

    void AddLayoutInputs(LayoutInputs& into) const;  // what the layout pass reads of this rect
    const UiParts& parts() const;
    // Interface components call this on their object when they wake or are destroyed.
    static void PartsChanged(const GameObject& object);

    void Awake() override;
    void OnDestroy() override;
    static void Fields(FieldTable<RectTransform>& t);

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    void Changed();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};

    // What was last written into the Transform, to tell our own writes from someone else's.
    bool applied = false;
    Vector2 writtenLocal;
    Vector2 writtenReference;
    ObjectId writtenParent;

    mutable UiParts cachedParts;
    mutable bool partsKnown = false;
    mutable ObjectId partsOwner;
    mutable Vector2 cachedSize;
    mutable uint64_t cachedEpoch = 0;
    mutable ObjectId cachedParent;
};

}  // namespace engine
