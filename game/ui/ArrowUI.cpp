/*
 * Turns a direction and a distance into an offset and, at start, runs an endless punch of the
 * object's position by that offset. The values are read once at start, so later changes to the
 * fields do not alter the running tween.
 */
#include "game/ui/ArrowUI.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tweens.h"

namespace velmora {

void ArrowUI::Fields(engine::FieldTable<ArrowUI>& t) {
    t.Add("distance", &ArrowUI::distance).Add("duration", &ArrowUI::duration).Add("direction", &ArrowUI::direction);
}

// Positive y is up. A diagonal applies the full distance on both axes: UpRight with 10 gives (10,
// 10, 0), a length of about 14.1.
engine::Vector3 ArrowUI::Offset(Direction direction, int distance) {
    const float d = float(distance);
    switch (direction) {
        case Direction::Up: return {0, d, 0};
        case Direction::Down: return {0, -d, 0};
        case Direction::Left: return {-d, 0, 0};
        case Direction::Right: return {d, 0, 0};
        case Direction::UpRight: return {d, d, 0};
        case Direction::UpLeft: return {-d, d, 0};
        case Direction::DownRight: return {d, -d, 0};
        case Direction::DownLeft: return {-d, -d, 0};
    }
    // Reached only by a value that is none of the enumerators; the arrow then has no offset.
    return {0, 0, 0};
}

void ArrowUI::Start() {
    engine::Tweens::PunchPosition(transform(), Offset(direction, distance), duration, 0, 0).SetLoops(-1);
}

}  // namespace velmora
