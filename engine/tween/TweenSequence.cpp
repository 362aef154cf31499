/*
 * Plays a list of tweens and callbacks, sorted by start time, as one tween. Render turns a loop
 * position into a time on the timeline, applying yoyo and ease, and Seek moves `head` there.
 * Seeking drives each affected child through its own Goto, in time order forwards and in reverse
 * order backwards. Children do not pass through the module's Drive, so completing does not kill
 * them and they can be replayed.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/core/Math.h"

#include <algorithm>

namespace engine {
namespace {

bool Reached(double playhead, double at) { return playhead >= at - kTweenTimeEpsilon; }

}  // namespace

void TweenSequence::Clear() {
    TweenCore::Clear();
    items.clear();
    lastStart_ = 0;
    head = kBeforeStart;
}

bool TweenSequence::TargetsAlive() const {
    if (!TweenCore::TargetsAlive()) return false;
    return std::all_of(items.begin(), items.end(),
                       [](const Item& item) { return !item.tween || item.tween->TargetsAlive(); });
}

void TweenSequence::MarkKilled() {
    TweenCore::MarkKilled();
    for (Item& item : items)
        if (item.tween) item.tween->MarkKilled();
}

bool TweenSequence::InvolvesChild(ObjectId object) const {
    return std::any_of(items.begin(), items.end(),
                       [&](const Item& item) { return item.tween && item.tween->Involves(object); });
}

std::vector<TweenCore*> TweenSequence::Children() const {
    std::vector<TweenCore*> children;
    for (const Item& item : items)
        if (item.tween) children.push_back(item.tween);
    return children;
}

void TweenSequence::Insert(Item item) {
    // Items with equal times keep the order they were added in, because upper_bound lands after
    // them.
    auto after = std::upper_bound(items.begin(), items.end(), item.at,
                                  [](double at, const Item& other) { return at < other.at; });
    duration = std::max(duration, item.at + item.length);
    items.insert(after, std::move(item));
}

void TweenSequence::AddTween(TweenCore& tween, double at) {
    at = std::max(0.0, at);
    tween.parent = this;
    lastStart_ = at;
    // The length includes the child's delay and loops: delay 1, duration 2 and 2 loops take 5
    // seconds.
    Insert({at, tween.FullDuration(), &tween, {}});
}

void TweenSequence::AddCallback(TweenCallback callback, double at) {
    Insert({std::max(0.0, at), 0, nullptr, std::move(callback)});
}

void TweenSequence::Prepend(double seconds) {
    for (Item& item : items) item.at += seconds;
    lastStart_ += seconds;
    duration += seconds;
}

DriveResult TweenSequence::Render(int loop, double position, bool withCallbacks) {
    // In a backward yoyo loop of 4 seconds, position 1 is shown as 3.
    double local = Backwards(loop) ? duration - position : position;
    // Ease bends the time of the whole sequence; the clamp holds curves that overshoot within the
    // timeline.
    if (ease != Ease::Linear && duration > 0)
        local = std::clamp(double(EaseValue(ease, float(local / duration), overshoot)) * duration, 0.0, duration);
    return Seek(local, withCallbacks);
}

void TweenSequence::BeginLoop() {
    if (loopType == LoopType::Yoyo) return;  // the next loop runs back from where this one ended
    // `head` stands at the end here; without the reset the next loop would seek backwards and skip
    // its callbacks.
    AfterRewind();
}

void TweenSequence::AfterRewind() {
    for (size_t i = items.size(); i-- > 0;)  // latest first, so the earliest start values win
        if (items[i].tween && items[i].tween->started) items[i].tween->Rewind();
    head = kBeforeStart;
}

DriveResult TweenSequence::Seek(double to, bool withCallbacks) {
    const double from = head;
    // Set before the items run, so a callback that rewinds the sequence does not have its reset
    // overwritten.
    head = to;
    return to >= from ? SeekForwards(from, to, withCallbacks) : SeekBackwards(from, to, withCallbacks);
}

DriveResult TweenSequence::SeekForwards(double from, double to, bool withCallbacks) {
    for (size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        if (!Reached(to, item.at)) break;
        if (!item.tween) {
            // Runs only when this step passes its time, not while the playhead stays beyond it.
            if (withCallbacks && !Reached(from, item.at))
                if (DriveResult r = Fire(item.callback); r != DriveResult::Ok) return r;
            continue;
        }
        // Already shown at its end in an earlier step; driving it again would repeat its onUpdate.
        if (item.tween->completed && Reached(from, item.at + item.length)) continue;
        const double local = std::clamp(to - item.at, 0.0, item.length);
        if (DriveResult r = item.tween->Goto(local, withCallbacks); r != DriveResult::Ok) return r;
        if (killed) return DriveResult::Killed;
    }
    return DriveResult::Ok;
}

DriveResult TweenSequence::SeekBackwards(double from, double to, bool withCallbacks) {
    for (size_t i = items.size(); i-- > 0;) {
        Item& item = items[i];
        // A child that never started has nothing to undo, and one the playhead had not reached is
        // already at its start.
        if (!item.tween || !item.tween->started || !Reached(from, item.at)) continue;
        if (to >= item.at + item.length) continue;  // still past its end
        const double local = std::max(0.0, to - item.at);
        if (DriveResult r = item.tween->Goto(local, withCallbacks); r != DriveResult::Ok) return r;
        if (killed) return DriveResult::Killed;
    }
    return DriveResult::Ok;
}

}  // namespace engine
