/*
 * Moves one tween's playhead through its delay and loops and fires its callbacks on the way. Goto
 * starts the tween once the delay has passed, Locate turns the time into a loop and a position in
 * it, CrossLoopEnds shows the end of each loop passed, and Render shows where the playhead lands.
 * A result other than Ok ends the step at once, and the caller hands it on.
 */
#include "engine/tween/TweenCore.h"

#include "engine/core/Ref.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void TweenCore::Clear() {
    slot = 0;
    generation = 0;
    target = {};
    parent = nullptr;
    duration = 0;
    delay = 0;
    loops = 1;
    loopType = LoopType::Restart;
    ease = kind == Kind::Sequence ? Ease::Linear : Ease::OutQuad;
    overshoot = kBackOvershoot;
    realTime = false;
    autoKill = true;
    callbacks = {};
    elapsed = 0;
    completedLoops = 0;
    started = false;
    completed = false;
    playing = true;
    killed = false;
}

double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
}

bool TweenCore::Involves(ObjectId object) const { return (target && target == object) || InvolvesChild(object); }

bool TweenCore::TargetsAlive() const { return !target || ResolveObject(target) != nullptr; }

DriveResult TweenCore::Fire(const TweenCallback& callback) {
    if (callback) {
        TweenCallback call = callback;  // a callback may replace itself
        call();
    }
    return killed ? DriveResult::Killed : DriveResult::Ok;
}

TweenCore::LoopPoint TweenCore::Locate(double to) const {
    const double t = std::max(0.0, to - delay);
    if (duration <= 0) {
        if (loops < 0) return {completedLoops + 1, 0, false};  // one loop per visit
        return {loops, 0, true};
    }
    // The slack keeps a loop end from being missed: with a duration of 2, t = 1.999995 gives loop
    // 1 at position 0, not the tail of loop 0.
    const double done = std::floor((t + kTweenTimeEpsilon) / duration);
    if (loops >= 0 && done >= loops) return {loops, duration, true};
    return {int(done), std::max(0.0, t - done * duration), false};
}

DriveResult TweenCore::CrossLoopEnds(int untilLoop, bool withCallbacks) {
    for (int loop = completedLoops; loop < untilLoop; ++loop) {
        // The exact end is shown before onStepComplete runs, so a long frame that spans several
        // loops still shows each end.
        if (DriveResult r = Render(loop, duration, withCallbacks); r != DriveResult::Ok) return r;
        completedLoops = loop + 1;
        if (withCallbacks)
            if (DriveResult r = Fire(callbacks.onStepComplete); r != DriveResult::Ok) return r;
        if (loops < 0 || loop + 1 < loops) BeginLoop();
    }
    return DriveResult::Ok;
}

DriveResult TweenCore::Goto(double to, bool withCallbacks) {
    to = std::max(0.0, to);
    if (!started) {
        if (to + kTweenTimeEpsilon < delay) {
            elapsed = to;
            return DriveResult::Ok;
        }
        if (!Startup()) return DriveResult::TargetLost;
        started = true;
        if (withCallbacks)
            if (DriveResult r = Fire(callbacks.onStart); r != DriveResult::Ok) return r;
    }
    const LoopPoint point = Locate(to);
    if (to >= elapsed)
        if (DriveResult r = CrossLoopEnds(point.loop, withCallbacks); r != DriveResult::Ok) return r;
    completedLoops = point.loop;
    elapsed = to;
    // Moving forwards, CrossLoopEnds has already shown the end of a finished tween.
    if (!point.finished)
        if (DriveResult r = Render(point.loop, point.position, withCallbacks); r != DriveResult::Ok) return r;
    // onComplete runs on the change to complete, not on later visits to the end.
    const bool wasComplete = completed;
    completed = point.finished;
    if (!withCallbacks) return DriveResult::Ok;
    if (DriveResult r = Fire(callbacks.onUpdate); r != DriveResult::Ok) return r;
    if (completed && !wasComplete) return Fire(callbacks.onComplete);
    return DriveResult::Ok;
}

// `started` stays set, so a replay neither calls Startup again nor fires onStart twice.
void TweenCore::Rewind() {
    if (started) Goto(0, false);
    elapsed = 0;
    completedLoops = 0;
    completed = false;
    AfterRewind();
}

}  // namespace engine
