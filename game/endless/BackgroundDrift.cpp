/*
 * Moves its object along local x each frame and folds the position back around 0.
 */
#include "game/endless/BackgroundDrift.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/json/FieldTable.h"

#include <cmath>

namespace velmora {

void BackgroundDrift::Fields(engine::FieldTable<BackgroundDrift>& t) {
    t.Add("speed", &BackgroundDrift::speed).Add("wrapWidth", &BackgroundDrift::wrapWidth);
}

float BackgroundDrift::DriftedX(float start, float speed, float wrapWidth, float seconds) {
    float x = start + speed * seconds;
    // Written as a negation so that a NaN width also means no wrapping.
    if (!(wrapWidth > 0)) return x;
    // Subtracts whole widths, leaving x from -12 up to but not including 12 for a width of 24:
    // 12.2 gives floor(1.008) = 1 and becomes -11.8.
    return x - wrapWidth * std::floor(x / wrapWidth + 0.5f);
}

void BackgroundDrift::Update() {
    engine::Vector3 p = transform().localPosition();
    p.x = DriftedX(p.x, speed, wrapWidth, engine::Time::deltaTime());
    transform().SetLocalPosition(p);
}

}  // namespace velmora
