#pragma once
// Keeps a menu's world picture (the garage and its car) at the scale of an expanding interface canvas:
// on a screen narrower than the reference shape the camera shows more height, so the art stays where the
// interface around it expects it; on a wider one it keeps its own size, as the canvas keeps its height.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class CanvasScaleCamera : public engine::Component {
public:
    engine::Vector2 referenceResolution{720, 1280};  // the canvas's

    static void Fields(engine::FieldTable<CanvasScaleCamera>& t);
    // The view's half height on `screen` for a camera made for the reference shape with `baseSize`.
    static float OrthographicSizeFor(float baseSize, engine::Vector2 screen, engine::Vector2 reference);

    void Awake() override;
    void LateUpdate() override;

private:
    float baseSize = 5;
};

}  // namespace velmora
