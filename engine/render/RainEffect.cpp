/*
 * Draws rain without simulating drops: each keeps a fixed random offset and speed factor, and Draw
 * works out its place from the time added up in Update.
 */
#include "engine/render/RainEffect.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

#include <cmath>

namespace engine {

void RainEffect::SetIntensity(float value) { intensity = Mathf::Clamp01(value); }

int RainEffect::activeDrops() const { return int(std::lround(Mathf::Clamp01(intensity) * float(maxDrops))); }

// Only adds, keeping the drops already made; Draw must call it before indexing, as its count can
// reach maxDrops.
void RainEffect::EnsureDrops() {
    while (int(drops.size()) < maxDrops) drops.push_back({{random.Value(), random.Value()}, random.Range(0.8f, 1.2f)});
}

void RainEffect::Update() { fallen += Time::deltaTime(); }

// Always over the main camera's view while it rains.
Rect RainEffect::WorldBounds() const {
    Camera* cam = Camera::main();
    if (!cam || activeDrops() == 0) return {};
    return cam->ViewRect();
}

void RainEffect::Draw(Painter& painter, const CameraView& view) {
    int count = activeDrops();
    if (count == 0) return;
    EnsureDrops();
    const Rect& r = view.viewRect;
    Vector2 velocity{wind, -fallSpeed};
    Vector2 streak = velocity.Normalized() * dropLength;
    for (int i = 0; i < count; ++i) {
        const Drop& d = drops[size_t(i)];
        // Drops live in view-relative space and wrap, so the rain never runs out as the camera moves.
        float fx = Mathf::Repeat(d.offset.x + (velocity.x * d.speedFactor * fallen - r.x) / r.width, 1.0f);
        // Taking r.y out here and adding it back below holds a drop in its world place as the view
        // moves: offset 0.5, height 10 and a fall of 2 give y 3 with r.y at 0 or at 1.
        float fy = Mathf::Repeat(d.offset.y + (velocity.y * d.speedFactor * fallen - r.y) / r.height, 1.0f);
        Vector2 head{r.x + fx * r.width, r.y + fy * r.height};
        painter.Line(head, head - streak, dropWidth, color);
    }
}

}  // namespace engine
