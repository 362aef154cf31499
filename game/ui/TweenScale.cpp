/*
 * Drives an object's scale through a sequence of pause, pulse and pause. Start plays it when asked
 * to, and RestartTween rebuilds it from the current settings. PlayOnce is a separate path that
 * runs a single punch with no pauses and does not store it in sequence.
 */
#include "game/ui/TweenScale.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tweens.h"

namespace velmora {

void TweenScale::Fields(engine::FieldTable<TweenScale>& t) {
    t.Add("punchScale", &TweenScale::punchScale)
        .Add("duration", &TweenScale::duration)
        .Add("appendDelay", &TweenScale::appendDelay)
        .Add("prependDelay", &TweenScale::prependDelay)
        .Add("isLoop", &TweenScale::isLoop)
        .Add("playOnStart", &TweenScale::playOnStart)
        .Add("setInitialScaleToZero", &TweenScale::setInitialScaleToZero)
        .Add("usePunchScale", &TweenScale::usePunchScale);
}

void TweenScale::Awake() {
    if (setInitialScaleToZero) transform().SetLocalScale(engine::Vector3::zero());
}

void TweenScale::Start() {
    if (playOnStart) RestartTween();
}

void TweenScale::RestartTween() {
    // The old sequence goes first, or two of them would drive the same scale.
    sequence.Kill();
    if (setInitialScaleToZero) transform().SetLocalScale(engine::Vector3::zero());
    sequence = engine::Tweens::Sequence(gameObject());
    if (prependDelay > 0) sequence.AppendInterval(prependDelay);
    // punchScale has two meanings: the strength of the punch on each axis, or the scale to end at.
    // The default 0.2 would shrink the object to a fifth in the second mode.
    if (usePunchScale)
        sequence.Append(engine::Tweens::PunchScale(transform(), {punchScale, punchScale, punchScale}, duration, 1, 1));
    else
        sequence.Append(engine::Tweens::Scale(transform(), punchScale, duration));
    if (appendDelay > 0) sequence.AppendInterval(appendDelay);
    // One cycle at the default timings lasts 3 + 1 + 3 = 7 seconds.
    sequence.SetLoops(isLoop ? -1 : 1);
}

void TweenScale::PlayOnce() {
    engine::Tweens::Kill(gameObject());
    // A pulse cut off midway leaves an odd scale, so the punch starts again from full size.
    transform().SetLocalScale(engine::Vector3::one());
    engine::Tweens::PunchScale(transform(), {punchScale, punchScale, punchScale}, duration);
}

}  // namespace velmora
