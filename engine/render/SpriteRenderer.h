#pragma once
// Draws a sprite at its object's transform, tinted, optionally flipped and recoloured.
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();   // tint; alpha fades
    bool flipX = false, flipY = false;
    ColorShift colorShift;          // car paint or a lasting tint: applied when the texture is made, cached per paint

    void SetColorShift(float hue, float saturation, float brightness) {
        colorShift = {true, hue, saturation, brightness};
    }
    Rect WorldBounds() const override;
    void Draw(Painter& painter, const CameraView& view) override;
    void WorldCorners(Vector2 (&out)[4]) const;  // bottom-left, bottom-right, top-right, top-left

    static void Fields(FieldTable<SpriteRenderer>& t);
};

}  // namespace engine
