/*
 * Supplies what drawable elements share: their rectangle, their final colour and a hit test
 * against the rectangle in its own space.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    auto* rt = GetComponent<RectTransform>();
    return rt ? *rt : *gameObject()->AddComponent<RectTransform>();
}

Color Graphic::DrawColor(float groupAlpha) const {
    Color c = color * tint_;
    c.a *= groupAlpha;
    return c;
}

GraphicPlacement Graphic::CurrentPlacement() const { return {transform().localToWorld(), 1}; }

// The point is taken back into local space, so rotated and scaled elements are tested exactly; a
// zero determinant has no inverse.
bool Graphic::HitTest(Vector2 screenPoint, const Affine2D& toWorld) const {
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;  // scaled to nothing
    return rectTransform().rect().Contains(toWorld.Inverse().Apply(screenPoint));
}

// Going through rectTransform() adds a missing RectTransform first; OnDestroy avoids that call so
// it adds nothing.
void Graphic::Awake() { RectTransform::PartsChanged(*rectTransform().gameObject()); }

void Graphic::OnDestroy() { RectTransform::PartsChanged(*gameObject()); }

void Graphic::Fields(FieldTable<Graphic>& t) {
    t.Add("color", &Graphic::color).Add("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
