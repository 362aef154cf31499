/*
 * Remembers the camera's size on waking and, late in each frame, sets the size again from that
 * memory and the current screen shape, so a resized window is followed.
 */
#include "game/ui/CanvasScaleCamera.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace velmora {

void CanvasScaleCamera::Fields(engine::FieldTable<CanvasScaleCamera>& t) {
    t.Add("referenceResolution", &CanvasScaleCamera::referenceResolution);
}

float CanvasScaleCamera::OrthographicSizeFor(float baseSize, engine::Vector2 screen, engine::Vector2 reference) {
    // Zero or negative dimensions would make the divisions below meaningless, so the size stays
    // unscaled.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return baseSize;
    const float screenAspect = screen.x / screen.y, referenceAspect = reference.x / reference.y;
    // For reference 720x1280 (0.5625) and screen 1080x2400 (0.45) the factor is 1.25, so 5 becomes
    // 6.25; wider screens give a ratio below 1, which is raised to 1.
    return baseSize * std::max(1.0f, referenceAspect / screenAspect);
}

void CanvasScaleCamera::Awake() {
    // Must be read before LateUpdate first writes the same camera field; scaling the already
    // scaled value would compound every frame.
    if (auto* camera = GetComponent<engine::Camera>()) baseSize = camera->orthographicSize;
}

void CanvasScaleCamera::LateUpdate() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    engine::Vector2 screen{float(engine::Screen::width()), float(engine::Screen::height())};
    camera->orthographicSize = OrthographicSizeFor(baseSize, screen, referenceResolution);
}

}  // namespace velmora
