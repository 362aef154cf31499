#pragma once
// Handles to tweens. A handle is a generational id: once its tween has finished or been killed, calls on
// it do nothing and its questions answer false, even after the tween's storage serves another tween.
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace engine {

enum class LoopType {
    Restart,      // every loop runs from the start value again
    Yoyo,         // every other loop runs backwards
    Incremental,  // every loop carries on from where the last one ended (value tweens; others restart)
};

struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never issued
    bool operator==(const TweenId&) const = default;
};

using TweenCallback = std::function<void()>;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : id_(id) {}
    TweenId id() const { return id_; }

    bool IsActive() const;    // neither finished nor killed
    bool IsPlaying() const;   // active, not paused, not complete
    bool IsComplete() const;  // reached its end and was kept (SetAutoKill(false))

    void Kill(bool complete = false) const;  // with `complete`, it first jumps to its end (OnComplete runs)
    void Complete() const;                   // to the end now; a tween looping forever ends its current loop
    void Pause() const;
    void Play() const;
    void Restart() const;  // from the very beginning, delay included
    void Rewind() const;   // back to the start values, paused

protected:
    enum class Event { Start, Update, StepComplete, Complete, Kill };
    void ApplyEase(Ease ease, float overshoot) const;
    void ApplyLoops(int loops, LoopType type) const;
    void ApplyDelay(float seconds) const;
    void ApplyRelative(bool relative) const;
    void ApplyFrom() const;
    void ApplyRealTime(bool realTime) const;
    void ApplyAutoKill(bool autoKill) const;
    void ApplyCallback(Event event, TweenCallback callback) const;

private:
    TweenId id_;
};

// The fluent settings, returning the handle's own type so chains keep it.
template <class Self> class TweenControls : public TweenHandle {
public:
    TweenControls() = default;
    explicit TweenControls(TweenId id) : TweenHandle(id) {}

    // OutQuad unless set (sequences: Linear); `overshoot` shapes the Back curves.
    Self SetEase(Ease ease, float overshoot = kBackOvershoot) const { ApplyEase(ease, overshoot); return self(); }
    // -1 loops forever.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const { ApplyLoops(loops, type); return self(); }
    // Before the first loop only.
    Self SetDelay(float seconds) const { ApplyDelay(seconds); return self(); }
    // The given end value is an offset from the value found when the tween starts.
    Self SetRelative(bool relative = true) const { ApplyRelative(relative); return self(); }
    // Value tweens: jump to the given value now and tween back to the present one (set SetRelative first).
    Self From() const { ApplyFrom(); return self(); }
    // Real time runs on while the game's time scale is 0 (menus over a paused game).
    Self SetRealTime(bool realTime = true) const { ApplyRealTime(realTime); return self(); }
    // Kept after completing (false), for Restart or Rewind; killed then by default.
    Self SetAutoKill(bool autoKill) const { ApplyAutoKill(autoKill); return self(); }

    Self OnStart(TweenCallback f) const { ApplyCallback(Event::Start, std::move(f)); return self(); }
    Self OnUpdate(TweenCallback f) const { ApplyCallback(Event::Update, std::move(f)); return self(); }
    Self OnStepComplete(TweenCallback f) const { ApplyCallback(Event::StepComplete, std::move(f)); return self(); }
    Self OnComplete(TweenCallback f) const { ApplyCallback(Event::Complete, std::move(f)); return self(); }
    // Whenever it is killed, completion included, but not when its target died.
    Self OnKill(TweenCallback f) const { ApplyCallback(Event::Kill, std::move(f)); return self(); }

private:
    Self self() const { return Self(id()); }
};

class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenControls(id) {}
    Tween(const TweenHandle& other) : TweenControls(other.id()) {}  // NOLINT: a sequence is a tween too
};

// A timeline of tweens and callbacks that plays as one tween (Linear unless eased; Incremental loops replay
// like Restart). Tweens join it before they start, and it takes no more once it has started; a tween in a
// sequence is controlled through the sequence, and its object dying ends the whole sequence silently.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenControls(id) {}

    Sequence Append(const TweenHandle& tween) const;                // at the end
    Sequence Join(const TweenHandle& tween) const;                  // with the last added, starting with it
    Sequence Insert(float at, const TweenHandle& tween) const;      // at a time, in seconds
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;                  // moves everything later
    Sequence AppendCallback(TweenCallback callback) const;          // runs when the playhead passes forwards
};

}  // namespace engine
