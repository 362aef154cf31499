#pragma once
// What every tween shares: timing (delay, duration, loops), state and callbacks. A tweener or a sequence
// says how one moment of a loop is shown. Internal to the tween library: the game holds handles.
#include "engine/core/ObjectId.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenSequence;

enum class DriveResult {
    Ok,
    Killed,      // a callback killed the tween
    TargetLost,  // the target object is gone: end silently
};

// Timing slack, so float frame times summing to a boundary a hair short still reach it.
inline constexpr double kTweenTimeEpsilon = 1e-5;

struct TweenCallbacks {
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;
};

class TweenCore {
public:
    enum class Kind { Tweener, Sequence };
    explicit TweenCore(Kind kind) : kind(kind) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Moves the playhead to `to` seconds from the very beginning (delay included), either way. Forwards,
    // it starts the tween, crosses loop ends and completes it, with callbacks when asked.
    DriveResult Goto(double to, bool withCallbacks);
    void Rewind();                  // to the start values, when it has started
    double FullDuration() const;    // infinite when looping forever
    bool Involves(ObjectId object) const;  // it targets the object, or holds a tween that does
    virtual bool TargetsAlive() const;
    virtual void MarkKilled() { killed = true; }
    virtual void Clear();           // back to a fresh tween, for reuse

    const Kind kind;
    uint32_t slot = 0;
    uint32_t generation = 0;
    ObjectId target;
    TweenSequence* parent = nullptr;

    double duration = 0;  // one loop
    float delay = 0;
    int loops = 1;        // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    float overshoot = kBackOvershoot;
    bool realTime = false;
    bool autoKill = true;
    TweenCallbacks callbacks;

    double elapsed = 0;
    int completedLoops = 0;
    bool started = false;
    bool completed = false;
    bool playing = true;
    bool killed = false;

protected:
    virtual bool Startup() = 0;  // false: the target is gone
    virtual DriveResult Render(int loop, double position, bool withCallbacks) = 0;
    virtual void BeginLoop() {}    // a new loop follows the one just ended
    virtual void AfterRewind() {}
    virtual bool InvolvesChild(ObjectId /*object*/) const { return false; }

    DriveResult Fire(const TweenCallback& callback);
    bool Backwards(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

private:
    struct LoopPoint {
        int loop;
        double position;
        bool finished;
    };
    LoopPoint Locate(double to) const;
    DriveResult CrossLoopEnds(int untilLoop, bool withCallbacks);
};

}  // namespace engine
