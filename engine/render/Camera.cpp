/*
 * Converts between world units and screen pixels, and keeps enabled cameras registered with
 * RenderModule. WorldToScreen builds the scale and offset that the point conversions use; it is
 * worked out again on each call, so changes to the screen, viewport or position take effect at
 * once. Only the camera's position counts, not its rotation or scale.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
struct PixelViewport {
    float x, y, w, h;
};
PixelViewport ViewportPixels(const Rect& v) {
    float W = float(Screen::width()), H = float(Screen::height());
    // At least one pixel each way, so aspect and ScreenToViewportPoint never divide by zero.
    return {v.x * W, v.y * H, std::max(1.0f, v.width * W), std::max(1.0f, v.height * H)};
}
}  // namespace

Camera* Camera::main() {
    const auto& cams = allCameras();
    for (Camera* c : cams)
        if (c->CompareTag("MainCamera")) return c;
    return cams.empty() ? nullptr : cams.front();
}

const std::vector<Camera*>& Camera::allCameras() { return RenderModule::Get().cameras(); }

void Camera::OnEnable() { RenderModule::Get().Add(this); }
void Camera::OnDisable() { RenderModule::Get().Remove(this); }

float Camera::aspect() const {
    PixelViewport p = ViewportPixels(viewport);
    return p.w / p.h;
}
int Camera::pixelWidth() const { return int(ViewportPixels(viewport).w); }
int Camera::pixelHeight() const { return int(ViewportPixels(viewport).h); }

float Camera::PixelsPerUnit() const {
    // The lower bound avoids a division by zero. 1080 pixels at size 5 give 1080 / 10 = 108.
    return ViewportPixels(viewport).h / (2.0f * std::max(orthographicSize, 1e-4f));
}

Affine2D Camera::WorldToScreen() const {
    PixelViewport p = ViewportPixels(viewport);
    float ppu = PixelsPerUnit();
    Vector3 c = transform().position();
    // The offset puts the camera's position at the viewport's centre: with 108 pixels per unit, x
    // = 2 and a full viewport 1920 wide it is 960 - 216 = 744.
    return {ppu, 0, 0, ppu, p.x + p.w * 0.5f - c.x * ppu, p.y + p.h * 0.5f - c.y * ppu};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 w = WorldToScreen().Inverse().Apply({screen.x, screen.y});
    return {w.x, w.y, transform().position().z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 s = WorldToScreen().Apply({world.x, world.y});
    return {s.x, s.y, world.z - transform().position().z};
}

Vector2 Camera::ScreenToViewportPoint(Vector2 screen) const {
    PixelViewport p = ViewportPixels(viewport);
    return {(screen.x - p.x) / p.w, (screen.y - p.y) / p.h};
}

Vector2 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 s = WorldToScreenPoint(world);
    return ScreenToViewportPoint({s.x, s.y});
}

Rect Camera::ViewRect() const {
    float h = 2 * orthographicSize, w = h * aspect();
    Vector3 c = transform().position();
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

}  // namespace engine
