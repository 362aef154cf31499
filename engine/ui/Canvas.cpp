/*
 * Works out how many pixels one canvas unit takes and fits a root canvas to the screen with it.
 * scaleFactor chooses the rule, logicalSize divides the screen by the result, and Place writes it
 * to the transform. A canvas is registered with UiModule from OnEnable to OnDisable.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Logarithms let opposite ratios cancel out. A 1600x300 screen against 800x600 has ratios 2 and
// 0.5, logs 1 and -1; match 0.5 blends them to 0, a scale of 1, where a plain average would give
// 1.25.
float Canvas::ScaleForScreen(Vector2 screen, Vector2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, match));
}

// For 1600x900 against 800x600 the ratios are 2 and 1.5; taking 1.5 keeps the full 600 units of
// height and leaves extra width.
float Canvas::ExpandScaleForScreen(Vector2 screen, Vector2 reference) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

float Canvas::scaleFactor() const {
    // A factor of zero or less falls back to 1, since logicalSize divides by it.
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor > 0 ? constantScaleFactor : 1;
    Vector2 screen = UiModule::Get().screenSize();
    if (screenMatchMode == CanvasScreenMatch::Expand) return ExpandScaleForScreen(screen, referenceResolution);
    return ScaleForScreen(screen, referenceResolution, matchWidthOrHeight);
}

Vector2 Canvas::logicalSize() const { return UiModule::Get().screenSize() / scaleFactor(); }

bool Canvas::isRootCanvas() const { return rectTransform().IsRootCanvas(); }

// Adds the component when it is missing, so even this const call can change the game object.
RectTransform& Canvas::rectTransform() const {
    auto* rt = GetComponent<RectTransform>();
    return rt ? *rt : *gameObject()->AddComponent<RectTransform>();
}

void Canvas::Place() {
    RectTransform& rt = rectTransform();
    if (!rt.IsRootCanvas()) return;
    Transform& t = transform();
    float factor = scaleFactor();
    Vector2 screen = UiModule::Get().screenSize();
    Vector2 pivot = rt.pivot();
    // The position is where the pivot falls: (0.5, 0.5) on 800x600 gives (400, 300). z is kept.
    Vector3 position{screen.x * pivot.x, screen.y * pivot.y, t.position().z};
    if (t.position() != position) t.SetPosition(position);
    if (t.rotation() != 0) t.SetRotation(0);
    Vector3 scale{factor, factor, 1};
    if (t.localScale() != scale) t.SetLocalScale(scale);
}

void Canvas::AddLayoutInputs(LayoutInputs& into) const {
    into.Add(int(scaleMode)), into.Add(int(screenMatchMode)), into.Add(referenceResolution), into.Add(matchWidthOrHeight), into.Add(constantScaleFactor);
    // The screen belongs here because a resize changes the scale without touching any field.
    into.Add(UiModule::Get().screenSize());
}

// Called for its side effect of adding a missing RectTransform.
void Canvas::Awake() { rectTransform(); }

void Canvas::OnEnable() {
    UiModule::Get().AddCanvas(*this);
    if (isRootCanvas()) rectTransform().ApplyTree();
}

void Canvas::OnDisable() {
    if (auto* module = UiModule::Find()) module->RemoveCanvas(*this);
}

void Canvas::Fields(FieldTable<Canvas>& t) {
    t.Add("scaleMode", &Canvas::scaleMode)
        .Add("referenceResolution", &Canvas::referenceResolution)
        .Add("screenMatchMode", &Canvas::screenMatchMode)
        .Add("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Add("constantScaleFactor", &Canvas::constantScaleFactor)
        .Add("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace engine
