/*
 * Places a layer each LateUpdate from where it and its target stood when Anchor last recorded
 * them, not from the previous frame's position, so rounding errors do not pile up.
 */
#include "engine/render/ParallaxLayer.h"

#include "engine/render/Camera.h"

#include <cmath>

namespace engine {

void ParallaxLayer::SetTarget(GameObject* newTarget) {
    target = newTarget;
    anchored = false;
    Anchor();
}

void ParallaxLayer::Start() { Anchor(); }

void ParallaxLayer::Anchor() {
    GameObject* t = target.Get();
    if (!t || anchored) return;
    // Taking the wrap out keeps jumps already made from counting twice after a new SetTarget.
    layerStart = transform().position() - Vector3{wrapOffset, 0, 0};
    targetStart = t->transform().position();
    anchored = true;
}

void ParallaxLayer::LateUpdate() {
    GameObject* t = target.Get();
    if (!t) return;
    Anchor();
    Vector3 moved = t->transform().position() - targetStart;
    Vector3 p{layerStart.x + moved.x * followFactor.x, layerStart.y + moved.y * followFactor.y, layerStart.z};
    if (repeatWidth > 0) {
        Camera* cam = Camera::main();
        float centre = cam ? cam->transform().position().x : t->transform().position().x;
        // Rounds to the nearest repeat: 35 units off with repeatWidth 20 gives floor(2.25) = 2, a
        // shift of 40.
        wrapOffset = std::floor((centre - p.x) / repeatWidth + 0.5f) * repeatWidth;
        p.x += wrapOffset;
    }
    transform().SetPosition(p);
}

}  // namespace engine
