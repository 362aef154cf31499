#pragma once
// An orthographic 2D camera looking along +z. orthographicSize is half the view's height in world units;
// the width follows the screen's aspect. Screen points are pixels, origin bottom-left, y up.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

template <class T> class FieldTable;

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    bool clearBackground = true;     // fill the viewport with backgroundColor before drawing
    float depth = 0;                 // cameras draw in increasing depth
    uint32_t cullingMask = ~0u;      // layers it draws: bit n for layer n
    Rect viewport{0, 0, 1, 1};       // part of the screen, normalised

    // The enabled camera tagged "MainCamera", else the first enabled camera; null without one.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();  // enabled ones, in depth order

    float aspect() const;            // width / height of its viewport
    int pixelWidth() const;
    int pixelHeight() const;
    float PixelsPerUnit() const;     // screen pixels per world unit

    Vector3 ScreenToWorldPoint(Vector3 screen) const;  // z of the answer: camera z + screen.z
    Vector3 WorldToScreenPoint(Vector3 world) const;   // z of the answer: world z - camera z
    Vector2 ScreenToViewportPoint(Vector2 screen) const;
    Vector2 WorldToViewportPoint(Vector3 world) const;
    Rect ViewRect() const;           // the world rectangle it sees
    Affine2D WorldToScreen() const;  // world x/y -> screen pixels
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    static void Fields(FieldTable<Camera>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
