/*
 * Turns calls on tween handles into changes on the tweens they name. Each call looks the id up
 * again in the running module, so a handle may outlast its tween, and calls on it then do nothing.
 * The lookup helpers add conditions step by step: some need only a live tween, others refuse one
 * held by a sequence or ask for a certain kind. Sequence building goes through the strictest of
 * them and returns the same handle, so calls can be chained.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweener.h"

#include <algorithm>

namespace engine {
namespace {

// Null both when no module is running and when the module finds nothing for the id, so callers
// need a single test.
TweenCore* Alive(TweenId id) {
    TweenModule* module = TweenModule::Running();
    return module ? module->Find(id) : nullptr;
}

// A tween inside a sequence plays on the sequence's clock: it is controlled through the sequence.
TweenCore* Controllable(TweenId id, std::string_view operation) {
    // Only a live tween inside a sequence is reported; a missing one gives null in silence.
    TweenCore* tween = Alive(id);
    if (tween && tween->parent) {
        TweenModule::Report(LogLevel::Warning,
                            "Tween.{}: the tween plays inside a sequence; control the sequence instead", operation);
        return nullptr;
    }
    return tween;
}

Tweener* AliveTweener(TweenId id) {
    TweenCore* tween = Alive(id);
    // The static_cast checks nothing by itself, so the kind has to be tested first.
    return tween && tween->kind == TweenCore::Kind::Tweener ? static_cast<Tweener*>(tween) : nullptr;
}

// A sequence that may still take tweens, callbacks and intervals.
TweenSequence* Open(TweenId id, std::string_view operation) {
    TweenCore* tween = Alive(id);
    if (!tween || tween->kind != TweenCore::Kind::Sequence) return nullptr;
    // An outer sequence lays out its timeline when a tween joins, so a nested sequence that grew
    // later would no longer match it.
    if (tween->started || tween->parent) {
        TweenModule::Report(LogLevel::Warning,
                            "Sequence.{}: the sequence has started or is inside another; it takes nothing more",
                            operation);
        return nullptr;
    }
    return static_cast<TweenSequence*>(tween);
}

// Adds a tween at the time `when` picks on the sequence, if both allow.
template <class When> void Place(TweenId sequenceId, TweenId childId, std::string_view operation, When when) {
    // Open comes first: a sequence found here proves that a module is running, so Running() is
    // used below without a null test. `when` is called only once the child is accepted, and before
    // AddTween, so it sees the timeline without the new tween.
    TweenSequence* sequence = Open(sequenceId, operation);
    if (!sequence) return;
    if (TweenCore* child = TweenModule::Running()->Joinable(*sequence, childId, operation))
        sequence->AddTween(*child, when(*sequence));
}

}  // namespace

bool TweenHandle::IsActive() const { return Alive(id_) != nullptr; }

bool TweenHandle::IsPlaying() const {
    TweenCore* tween = Alive(id_);
    // A completed tween does not count as playing, even if its `playing` flag is still set.
    return tween && tween->playing && !tween->completed;
}

bool TweenHandle::IsComplete() const {
    TweenCore* tween = Alive(id_);
    return tween && tween->completed;
}

void TweenHandle::Kill(bool complete) const {
    // A tween returned by Controllable came from the running module, so Running() needs no test
    // here or in the similar methods below.
    if (TweenCore* tween = Controllable(id_, "Kill")) TweenModule::Running()->Kill(*tween, complete);
}

void TweenHandle::Complete() const {
    if (TweenCore* tween = Controllable(id_, "Complete")) TweenModule::Running()->Complete(*tween);
}

void TweenHandle::Pause() const {
    // Only the flag changes; Play sets it again.
    if (TweenCore* tween = Controllable(id_, "Pause")) tween->playing = false;
}

void TweenHandle::Play() const {
    if (TweenCore* tween = Controllable(id_, "Play")) tween->playing = true;
}

void TweenHandle::Restart() const {
    if (TweenCore* tween = Controllable(id_, "Restart")) TweenModule::Running()->Restart(*tween);
}

void TweenHandle::Rewind() const {
    if (TweenCore* tween = Controllable(id_, "Rewind")) TweenModule::Running()->Rewind(*tween);
}

void TweenHandle::ApplyEase(Ease ease, float overshoot) const {
    // Allowed inside a sequence, unlike loops and delay, because easing changes how progress is
    // shown and not how long the tween takes.
    if (TweenCore* tween = Alive(id_)) {
        tween->ease = ease;
        tween->overshoot = overshoot;
    }
}

// Loops and delay shape a sequence's timeline, which is laid out when a tween joins it.
void TweenHandle::ApplyLoops(int loops, LoopType type) const {
    if (TweenCore* tween = Controllable(id_, "SetLoops")) {
        // The stored count is either -1 or at least 1: -5 becomes -1, 0 becomes 1 and 3 stays 3.
        tween->loops = loops < 0 ? -1 : std::max(1, loops);
        tween->loopType = type;
    }
}

void TweenHandle::ApplyDelay(float seconds) const {
    if (TweenCore* tween = Controllable(id_, "SetDelay")) tween->delay = std::max(0.0f, seconds);
}

void TweenHandle::ApplyRelative(bool relative) const {
    // On a sequence this does nothing and reports nothing, since only a tweener has the setting.
    if (Tweener* tweener = AliveTweener(id_)) tweener->relative = relative;
}

void TweenHandle::ApplyFrom() const {
    Tweener* tweener = AliveTweener(id_);
    if (!tweener) return;
    // Tested before anything is changed, so a refused call leaves the tween as it was.
    if (!tweener->CanStartFrom()) {
        TweenModule::Report(LogLevel::Warning,
                            "Tween.From: only a value tween that has not started can start from its value");
        return;
    }
    tweener->ApplyFrom();
}

void TweenHandle::ApplyRealTime(bool realTime) const {
    if (TweenCore* tween = Alive(id_)) tween->realTime = realTime;
}

void TweenHandle::ApplyAutoKill(bool autoKill) const {
    if (TweenCore* tween = Alive(id_)) tween->autoKill = autoKill;
}

void TweenHandle::ApplyCallback(Event event, TweenCallback callback) const {
    TweenCore* tween = Alive(id_);
    if (!tween) return;
    // There is one slot per event, so a second callback for the same event replaces the first.
    // With no live tween, the callback is simply dropped.
    TweenCallbacks& c = tween->callbacks;
    switch (event) {
        case Event::Start: c.onStart = std::move(callback); break;
        case Event::Update: c.onUpdate = std::move(callback); break;
        case Event::StepComplete: c.onStepComplete = std::move(callback); break;
        case Event::Complete: c.onComplete = std::move(callback); break;
        case Event::Kill: c.onKill = std::move(callback); break;
    }
}

Sequence Sequence::Append(const TweenHandle& tween) const {
    // Starts at the present end: on a sequence lasting 2 s, the tween is placed at 2.
    Place(id(), tween.id(), "Append", [](const TweenSequence& s) { return s.duration; });
    // Returned even when the tween was refused, so the rest of a chain still runs.
    return *this;
}

Sequence Sequence::Join(const TweenHandle& tween) const {
    // Uses the start that the sequence reports as its last, so the tween runs alongside that entry
    // rather than after it.
    Place(id(), tween.id(), "Join", [](const TweenSequence& s) { return s.lastStart(); });
    return *this;
}

Sequence Sequence::Insert(float at, const TweenHandle& tween) const {
    // The time is the caller's own and does not depend on what the sequence already holds.
    Place(id(), tween.id(), "Insert", [at](const TweenSequence&) { return double(at); });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // A negative interval counts as zero, so it cannot pull later entries back over earlier ones.
    if (TweenSequence* sequence = Open(id(), "AppendInterval")) sequence->AddInterval(std::max(0.0f, seconds));
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (TweenSequence* sequence = Open(id(), "PrependInterval")) sequence->Prepend(std::max(0.0f, seconds));
    return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) const {
    // The callback is placed at the duration as it stands at this call, so the order of calls in a
    // chain matters.
    if (TweenSequence* sequence = Open(id(), "AppendCallback"))
        sequence->AddCallback(std::move(callback), sequence->duration);
    return *this;
}

}  // namespace engine
