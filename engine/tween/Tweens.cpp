/*
 * Builds tweens and hands out handles to them. The factories pack their arguments into channels,
 * and NewTweener takes a tweener from TweenModule and fills in target, accessor, motion and
 * duration. Punch, Shake and Path then add their settings, which the tweener reads later, when it
 * starts or renders. Kill and IsTweening work on the running module and have a plain answer when
 * there is none.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformAccess.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweener.h"

#include <algorithm>

namespace engine {
namespace {

using P = TransformProperty;

// A negative duration becomes 0, which Tweener::Render treats as a loop that is over at once. The
// argument order of max also turns a NaN into 0.
Tweener& NewTweener(ObjectId target, TweenAccessor accessor, Motion motion, const Channels& given, float duration) {
    Tweener& tweener = TweenModule::Get().CreateTweener();
    tweener.target = target;
    tweener.accessor = std::move(accessor);
    tweener.motion = motion;
    tweener.given = given;
    tweener.duration = std::max(0.0f, duration);
    return tweener;
}

// The target is the game object's id, not the transform's, so killing by game object finds these
// tweens.
Tweener& NewTweener(Transform& transform, P property, Motion motion, const Channels& given, float duration) {
    return NewTweener(transform.gameObject()->id(), AccessTransform(transform, property), motion, given, duration);
}

// The handle is made from the tween's id and not from its address, so callers hold no pointer into
// the module's storage.
Tween Handle(const TweenCore& tween) { return Tween(TweenModule::IdOf(tween)); }

Tween Value(Transform& transform, P property, const Channels& to, float duration) {
    return Handle(NewTweener(transform, property, Motion::Value, to, duration));
}

// The punch travels as the tweener's `given`; vibrato and elasticity are used once it starts and
// builds its oscillation.
Tween Punch(Transform& transform, P property, const Channels& punch, float duration, int vibrato, float elasticity) {
    Tweener& tweener = NewTweener(transform, property, Motion::Punch, punch, duration);
    tweener.settings.vibrato = vibrato;
    tweener.settings.elasticity = elasticity;
    return Handle(tweener);
}

// Snapping acts on each rendered value, while the other three options shape the offsets built at
// the start.
Tween Shake(Transform& transform, P property, const Channels& strength, float duration, const ShakeOptions& o) {
    Tweener& tweener = NewTweener(transform, property, Motion::Shake, strength, duration);
    tweener.settings.vibrato = o.vibrato;
    tweener.settings.randomness = o.randomness;
    tweener.settings.snapping = o.snapping;
    tweener.settings.fadeOut = o.fadeOut;
    return Handle(tweener);
}

// These overloads let the factories below pass a vector or a single number in the same way.
Channels Pack(Vector3 v) { return ChannelCodec<Vector3>::Pack(v); }
Channels Pack(float v) { return ChannelCodec<float>::Pack(v); }

}  // namespace

// The braces fill the module's configuration by position, so the order here must match its fields.
void Tweens::Init(bool recycle, bool safeMode, int tweenerCapacity, int sequenceCapacity, LogLevel logLevel) {
    TweenModule::Get().Configure({recycle, safeMode, tweenerCapacity, sequenceCapacity, logLevel});
}

Tween Tweens::Move(Transform& t, Vector3 to, float d) { return Value(t, P::Position, Pack(to), d); }
Tween Tweens::MoveX(Transform& t, float to, float d) { return Value(t, P::PositionX, Pack(to), d); }
Tween Tweens::MoveY(Transform& t, float to, float d) { return Value(t, P::PositionY, Pack(to), d); }
Tween Tweens::LocalMove(Transform& t, Vector3 to, float d) { return Value(t, P::LocalPosition, Pack(to), d); }
Tween Tweens::LocalMoveX(Transform& t, float to, float d) { return Value(t, P::LocalPositionX, Pack(to), d); }
Tween Tweens::LocalMoveY(Transform& t, float to, float d) { return Value(t, P::LocalPositionY, Pack(to), d); }
Tween Tweens::Scale(Transform& t, Vector3 to, float d) { return Value(t, P::LocalScale, Pack(to), d); }
// One number fills all three axes, z included.
Tween Tweens::Scale(Transform& t, float to, float d) { return Value(t, P::LocalScale, Pack(Vector3(to, to, to)), d); }
// The angle is a plain number in one channel: going from 0 to 720 passes through 360 and makes two
// full turns.
Tween Tweens::Rotate(Transform& t, float degrees, float d) { return Value(t, P::Rotation, Pack(degrees), d); }
Tween Tweens::LocalRotate(Transform& t, float degrees, float d) { return Value(t, P::LocalRotation, Pack(degrees), d); }

Tween Tweens::PunchPosition(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, P::LocalPosition, Pack(punch), d, vibrato, elasticity);
}
Tween Tweens::PunchScale(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, P::LocalScale, Pack(punch), d, vibrato, elasticity);
}
Tween Tweens::PunchRotation(Transform& t, float degrees, float d, int vibrato, float elasticity) {
    return Punch(t, P::LocalRotation, Pack(degrees), d, vibrato, elasticity);
}

Tween Tweens::ShakePosition(Transform& t, float d, Vector3 strength, ShakeOptions options) {
    return Shake(t, P::LocalPosition, Pack(strength), d, options);
}
// Duration comes before degrees here, but Shake takes the strength first. Both are floats, so
// swapping them would still compile.
Tween Tweens::ShakeRotation(Transform& t, float d, float degrees, ShakeOptions options) {
    return Shake(t, P::LocalRotation, Pack(degrees), d, options);
}
Tween Tweens::ShakeScale(Transform& t, float d, Vector3 strength, ShakeOptions options) {
    return Shake(t, P::LocalScale, Pack(strength), d, options);
}

Tween Tweens::Path(Transform& t, std::vector<Vector3> waypoints, float d, PathMode mode, int resolution) {
    // Refused before a tweener is taken from the module, so a failed call leaves nothing behind
    // but the log entry and an empty handle.
    if (waypoints.empty()) {
        TweenModule::Report(LogLevel::Error, "Tweens.Path: no waypoints for '{}'", t.gameObject()->name);
        return {};
    }
    // `given` stays empty because a path takes its points from the settings. The starting point is
    // not among them: Startup puts the present position in front.
    Tweener& tweener = NewTweener(t, P::Position, Motion::Path, {}, d);
    tweener.settings.waypoints = std::move(waypoints);
    tweener.settings.pathMode = mode;
    // Zero or negative resolutions are raised to 1 before the curve is built from them.
    tweener.settings.pathResolution = std::max(1, resolution);
    return Handle(tweener);
}

engine::Sequence Tweens::Sequence(const Object* owner) {
    TweenSequence& sequence = TweenModule::Get().CreateSequence();
    sequence.target = IdOf(owner);
    // The qualifier is needed: inside this function a bare Sequence means the function itself, not
    // the handle class.
    return engine::Sequence(TweenModule::IdOf(sequence));
}

// With no module running there are no tweens to kill, so the answer is 0.
int Tweens::Kill(const Object* target, bool complete) {
    TweenModule* module = TweenModule::Running();
    return module ? module->KillTarget(IdOf(target), complete) : 0;
}

bool Tweens::IsTweening(const Object* target) {
    TweenModule* module = TweenModule::Running();
    return module && module->IsTweening(IdOf(target));
}

// Kept out of the header so that the To templates need no knowledge of Tweener. It also gives them
// the same duration clamp as the transform tweens.
Tween Tweens::MakeValueTween(ObjectId target, TweenAccessor accessor, const Channels& to, float duration) {
    return Handle(NewTweener(target, std::move(accessor), Motion::Value, to, duration));
}

// To comes here for a null target: one warning, no tweener made, and an empty handle for the
// caller.
Tween Tweens::MissingTarget(std::string_view operation) {
    TweenModule::Report(LogLevel::Warning, "Tweens.{}: no target object; nothing is tweened", operation);
    return {};
}

}  // namespace engine
