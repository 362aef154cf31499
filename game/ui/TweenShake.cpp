/*
 * Shakes an object's position within its plane. PlayTween wraps the shake in a sequence that can
 * be paused and resumed, while PlayOnce starts the same shake outside it, so PauseTween does not
 * reach that one.
 */
#include "game/ui/TweenShake.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tweens.h"

namespace velmora {

void TweenShake::Fields(engine::FieldTable<TweenShake>& t) {
    t.Add("duration", &TweenShake::duration)
        .Add("prependDelay", &TweenShake::prependDelay)
        .Add("appendDelay", &TweenShake::appendDelay)
        .Add("isLoop", &TweenShake::isLoop)
        .Add("strength", &TweenShake::strength)
        .Add("playOnStart", &TweenShake::playOnStart);
}

void TweenShake::Start() {
    if (playOnStart) PlayTween();
}

engine::Tween TweenShake::Shake() {
    const float s = float(strength);
    return engine::Tweens::ShakePosition(transform(), duration, {s, s, 0},
                                         {.vibrato = 10, .randomness = 90, .snapping = false, .fadeOut = true});
}

void TweenShake::PlayTween() {
    sequence.Kill();
    sequence = engine::Tweens::Sequence(gameObject());
    sequence.Append(Shake());
    if (appendDelay > 0) sequence.AppendInterval(appendDelay);
    // Although added last, this pause goes in front of the shake. A prependDelay of 1 with the
    // other defaults gives a cycle of 1 + 0.5 + 3 = 4.5 seconds.
    if (prependDelay > 0) sequence.PrependInterval(prependDelay);
    sequence.SetLoops(isLoop ? -1 : 1);
}

void TweenShake::PlayOnce() { Shake(); }

}  // namespace velmora
