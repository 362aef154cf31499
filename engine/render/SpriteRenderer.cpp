/*
 * Turns a sprite into one textured quad: its local bounds are flipped, carried through the
 * object's transform and handed to the painter with matching texture coordinates. Bounds and
 * drawing share the same corners, so what is tested for visibility is what is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"

#include <cmath>

namespace engine {

void SpriteRenderer::WorldCorners(Vector2 (&out)[4]) const {
    Rect r = sprite ? sprite->LocalBounds() : Rect{};
    // Mirrors about the pivot, not the middle: a span of -0.5 to 1.5 becomes -1.5 to 0.5.
    if (flipX) r.x = -r.xMax();
    if (flipY) r.y = -r.yMax();
    Affine2D m = transform().localToWorld();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.xMax(), r.y});
    out[2] = m.Apply({r.xMax(), r.yMax()});
    out[3] = m.Apply({r.x, r.yMax()});
}

Rect SpriteRenderer::WorldBounds() const {
    if (!sprite) return {};
    Vector2 c[4];
    WorldCorners(c);
    return BoundsOf(c);
}

void SpriteRenderer::Draw(Painter& painter, const CameraView& view) {
    if (!sprite || color.a <= 0) return;
    Vector2 c[4];
    WorldCorners(c);
    Rect uv = sprite->UV();
    // Starting at the far edge with a negative width reverses the picture; moving the corners
    // alone would not.
    if (flipX) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
    if (flipY) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
    Vector3 s = transform().lossyScale();
    float scale = 0.5f * (std::fabs(s.x) + std::fabs(s.y));
    // Device pixels per texture pixel: 50 pixels per unit at scale 2 with a 100 pixels-per-unit
    // sprite gives 1.
    float raster = view.pixelsPerUnit * scale / sprite->pixelsPerUnit;
    painter.Quad(sprite->texture.get(), raster, colorShift.IsIdentity() ? nullptr : &colorShift, c, uv, Color32::From(color));
}

}  // namespace engine
