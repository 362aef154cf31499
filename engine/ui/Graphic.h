#pragma once
// Base of everything an interface draws (images, texts). Draw order is hierarchy order under a canvas:
// parents before children, siblings in order; the last drawn is the first hit.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

template <class T> class FieldTable;
class RectTransform;
class UiDrawList;

// What a graphic is drawn with: where its space lies on the screen and the enclosing groups' alpha.
struct GraphicPlacement {
    Affine2D toWorld;
    float alpha = 1;
};

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;  // takes part in hit tests (an invisible panel still blocks what lies below)

    // A multiplier owned by whatever gives feedback on the element (a button's tint), apart from `color`.
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    RectTransform& rectTransform() const;
    // The colour as drawn: colour x tint, alpha also x the enclosing canvas groups' alpha.
    Color DrawColor(float groupAlpha) const;
    // Where it is drawn now, worked out through the hierarchy (the draw pass hands it down instead).
    GraphicPlacement CurrentPlacement() const;
    virtual void Draw(UiDrawList& list, const GraphicPlacement& at) const = 0;
    virtual bool HitTest(Vector2 screenPoint, const Affine2D& toWorld) const;

    void Awake() override;
    void OnDestroy() override;
    static void Fields(FieldTable<Graphic>& t);

private:
    Color tint_ = Color::white();
};

}  // namespace engine
