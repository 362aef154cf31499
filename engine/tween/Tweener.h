#pragma once
// A tween of one value: a plain change from start to end, a punch, a shake or a path.
#include "engine/core/Math.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Channels.h"
#include "engine/tween/Oscillation.h"
#include "engine/tween/TweenCore.h"

#include <vector>

namespace engine {

class RandomGenerator;

enum class Motion { Value, Punch, Shake, Path };

struct MotionSettings {
    int vibrato = 10;
    float elasticity = 1;
    float randomness = 90;
    bool fadeOut = true;
    bool snapping = false;
    std::vector<Vector3> waypoints;
    PathMode pathMode = PathMode::TopDown2D;
    int pathResolution = 10;
};

class Tweener final : public TweenCore {
public:
    Tweener() : TweenCore(Kind::Tweener) { Clear(); }
    void Clear() override;

    // Value tweens that have not started: jump to the given value now, and end at the present one.
    bool ApplyFrom();
    bool CanStartFrom() const { return motion == Motion::Value && !started && !fromApplied; }

    TweenAccessor accessor;
    Motion motion = Motion::Value;
    Channels given;  // the end (or offset, or start for From) of a value tween; punch; shake strength
    bool relative = false;
    MotionSettings settings;
    RandomGenerator* random = nullptr;  // the library's own, for shakes

protected:
    bool Startup() override;
    DriveResult Render(int loop, double position, bool withCallbacks) override;

private:
    Channels ValueAt(float eased, int loop) const;

    Channels start, end;
    bool fromApplied = false;
    Oscillation oscillation;
    CatmullRomPath path;
};

}  // namespace engine
