/*
 * Turns a playhead position into a value and writes it through the accessor. Startup reads the
 * target's present value and prepares what the motion needs: an end value, a set of offsets or a
 * curve. Render eases the played fraction, has ValueAt turn it into channels and sets them.
 * ApplyFrom, which must come before the start, fixes both ends itself, and Startup then keeps
 * them.
 */
#include "engine/tween/Tweener.h"

#include <cmath>

namespace engine {

void Tweener::Clear() {
    TweenCore::Clear();
    accessor = {};
    motion = Motion::Value;
    given = {};
    relative = false;
    // Taken out before the reset, because assigning fresh settings would release the vector's
    // buffer.
    std::vector<Vector3> waypoints = std::move(settings.waypoints);  // its storage serves the next path
    waypoints.clear();
    settings = {};
    settings.waypoints = std::move(waypoints);
    random = nullptr;
    start = end = {};
    fromApplied = false;
    oscillation.offsets.clear();
    path = {};
}

// The present value becomes the end and the given one the start. With 5 present and 2 given it
// runs from 2 to 5, or from 7 to 5 when relative. A second call is refused, since the target would
// by then show the start value.
bool Tweener::ApplyFrom() {
    if (!CanStartFrom()) return false;
    Channels present;
    if (!accessor.get(present)) return false;
    end = present;
    start = relative ? present + given : given;
    fromApplied = true;
    return accessor.set(start);
}

bool Tweener::Startup() {
    Channels present;
    if (!accessor.get(present)) return false;
    // Tested after the read, so a lost target still fails the start. The present value is now the
    // From value, and measuring again would lose the real end.
    if (fromApplied) return true;
    start = present;
    switch (motion) {
        case Motion::Value:
            end = relative ? present + given : given;
            break;
        case Motion::Punch:
            oscillation.BuildPunch(given, float(duration), settings.vibrato, settings.elasticity);
            break;
        case Motion::Shake:
            oscillation.BuildShake(given, accessor.count, float(duration), settings.vibrato, settings.randomness,
                                   settings.fadeOut, *random);
            break;
        case Motion::Path: {
            const Vector3 from = ChannelCodec<Vector3>::Unpack(present);
            std::vector<Vector3> points;
            points.reserve(settings.waypoints.size() + 1);
            points.push_back(from);
            // Relative waypoints are offsets from the starting point, not from one another: from x
            // = 1, offsets 2 and 3 give 3 and 4.
            for (Vector3 p : settings.waypoints) points.push_back(relative ? from + p : p);
            path = CatmullRomPath(std::move(points), settings.pathMode, settings.pathResolution);
            break;
        }
    }
    return true;
}

Channels Tweener::ValueAt(float eased, int loop) const {
    switch (motion) {
        case Motion::Value: {
            Channels value = eased >= 1 ? end : Channels::Lerp(start, end, eased);
            // Shifts the value by one whole span per finished loop: from 0 to 10, halfway through
            // loop 2, gives 5 + 20 = 25.
            if (loopType == LoopType::Incremental) value = value + (end - start) * float(loop);
            return value;
        }
        case Motion::Punch:
        case Motion::Shake: {
            Channels value = start + oscillation.At(eased);
            if (settings.snapping)
                for (int i = 0; i < accessor.count; ++i) value.v[size_t(i)] = std::round(value.v[size_t(i)]);
            return value;
        }
        case Motion::Path:
            return ChannelCodec<Vector3>::Pack(path.PointAt(eased));
    }
    return start;
}

DriveResult Tweener::Render(int loop, double position, bool /*withCallbacks*/) {
    const bool backwards = Backwards(loop);
    float fraction = backwards ? 0.0f : 1.0f;  // a loop of no length is over at once
    // At 0.5 s of 2 s this gives 0.25 forwards and 0.75 backwards. The test keeps a zero duration
    // out of the division.
    if (duration > 0) fraction = float((backwards ? duration - position : position) / duration);
    const Channels value = ValueAt(EaseValue(ease, fraction, overshoot), loop);
    return accessor.set(value) ? DriveResult::Ok : DriveResult::TargetLost;
}

}  // namespace engine
