#pragma once
// Slides its object sideways at a steady speed (clouds, dust, stars of a background layer), wrapping every
// `wrapWidth` units, so the art must repeat that often. Looks only: nothing the drive reads moves.
#include "engine/core/Component.h"

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class BackgroundDrift : public engine::Component {
public:
    float speed = 0.3f;     // world units per second; negative drifts to the left
    float wrapWidth = 24;   // world units; 0: no wrapping

    static void Fields(engine::FieldTable<BackgroundDrift>& t);
    void Update() override;

    // Where a layer starting at `start` has drifted after `seconds`, kept within half a wrap of 0.
    static float DriftedX(float start, float speed, float wrapWidth, float seconds);
};

}  // namespace velmora
