/*
 * Stores tweens in slots, advances the roots once per frame and returns ended ones to the pools.
 * Acquire gives a tween a slot, a generation and a place in `roots`; AfterLateUpdate sends each
 * playing root through Drive to TweenCore::Goto, and a sequence drives its own children from
 * there. Killing only sets a flag and queues the tween, and ReleaseKilled frees the storage when
 * the outermost BusyScope closes. Code that calls Drive, Guarded or KillSilently must therefore
 * hold a BusyScope.
 */
#include "engine/tween/TweenModule.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <exception>
#include <string>

namespace engine {
namespace {

uint32_t NextGeneration() {
    static uint32_t counter = 0;  // shared by all engines, so a handle from an earlier one never matches
    // Skips 0 when the counter wraps, since Find takes generation 0 as no tween.
    if (++counter == 0) ++counter;
    return counter;
}

std::string Describe(const TweenCore& tween) {
    Object* object = tween.target ? ResolveObject(tween.target) : nullptr;
    if (auto* go = dynamic_cast<GameObject*>(object)) return fmt::format("'{}'", go->name);
    if (auto* component = dynamic_cast<Component*>(object))
        return fmt::format("{} of '{}'", component->TypeName(), component->name());
    return tween.kind == TweenCore::Kind::Sequence ? "a sequence" : "a value";
}

// Ready storage for `wanted` more tweens, no more and no less.
template <class T> void Fit(std::vector<std::unique_ptr<T>>& pool, int wanted) {
    const size_t size = size_t(std::max(0, wanted));
    if (pool.size() > size) pool.resize(size);
    while (pool.size() < size) pool.push_back(std::make_unique<T>());
}

}  // namespace

// Keeps killed tweens in storage until the outermost operation is over: a callback may be running on them.
class TweenModule::BusyScope {
public:
    explicit BusyScope(TweenModule& module) : module(module) { ++module.busy; }
    ~BusyScope() {
        // When a callback kills a tween during AfterLateUpdate, the inner scope takes `busy` from
        // 2 to 1 and frees nothing; the outer one reaches 0 and releases.
        if (--module.busy == 0) module.ReleaseKilled();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    TweenModule& module;
};

TweenModule::TweenModule() { Configure(settings); }
TweenModule::~TweenModule() = default;

TweenModule& TweenModule::Get() { return Engine::Current().GetOrAddModule<TweenModule>(); }

TweenModule* TweenModule::Running() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetModule<TweenModule>() : nullptr;
}

void TweenModule::Configure(const TweenSettings& wanted) {
    settings = wanted;
    // Capacity never drops below the number alive: asking for 200 with 300 alive gives 300, so
    // FitPools never asks for a negative count.
    tweenerCapacity = std::max({wanted.tweenerCapacity, aliveTweeners, 0});
    sequenceCapacity = std::max({wanted.sequenceCapacity, aliveSequences, 0});
    slots.reserve(size_t(tweenerCapacity + sequenceCapacity));
    roots.reserve(size_t(tweenerCapacity + sequenceCapacity));
    if (!settings.recycle) {
        tweenerPool.clear();
        sequencePool.clear();
        return;
    }
    FitPools();
}

// Alive and pooled tweens together make up the capacity: 200 with 30 alive leaves 170 in the pool.
void TweenModule::FitPools() {
    Fit(tweenerPool, tweenerCapacity - aliveTweeners);
    Fit(sequencePool, sequenceCapacity - aliveSequences);
}

TweenStats TweenModule::Stats() const {
    return {aliveTweeners, aliveSequences, tweenerCapacity, sequenceCapacity, int(tweenerPool.size()),
            int(sequencePool.size())};
}

template <class T>
T& TweenModule::Acquire(std::vector<std::unique_ptr<T>>& pool, int& alive, int& capacity, bool& warned,
                        std::string_view what) {
    std::unique_ptr<T> tween;
    if (pool.empty()) {
        tween = std::make_unique<T>();
    } else {
        tween = std::move(pool.back());
        pool.pop_back();
    }
    // Capacity is a soft limit: going over it doubles it, so the 201st tween of 200 makes it 400.
    // With a capacity of 0 the doubling gives nothing, and the alive count is used. Only the first
    // growth of each kind is reported.
    if (++alive > capacity) {
        const int grown = std::max(alive, capacity * 2);
        if (!warned)
            Report(LogLevel::Warning, "Tweens: {} {} are alive, more than the capacity of {}; it grows to {}", alive,
                   what, capacity, grown);
        warned = true;
        capacity = grown;
    }
    uint32_t index = uint32_t(slots.size());
    if (freeSlots.empty()) {
        slots.emplace_back();
    } else {
        index = freeSlots.back();
        freeSlots.pop_back();
    }
    // A reused slot gets a new generation, which is what makes older ids for that slot fail in
    // Find.
    tween->slot = index;
    tween->generation = NextGeneration();
    T& made = *tween;
    slots[index] = std::move(tween);
    roots.push_back(&made);
    return made;
}

Tweener& TweenModule::CreateTweener() {
    Tweener& tweener = Acquire(tweenerPool, aliveTweeners, tweenerCapacity, warnedTweeners, "tweeners");
    tweener.random = &rng;
    return tweener;
}

TweenSequence& TweenModule::CreateSequence() {
    return Acquire(sequencePool, aliveSequences, sequenceCapacity, warnedSequences, "sequences");
}

// A killed tween is hidden from handles at once, though its storage may wait for the outermost
// scope. Completed tweens that were kept are still found.
TweenCore* TweenModule::Find(TweenId id) const {
    if (id.generation == 0 || id.index >= slots.size()) return nullptr;
    TweenCore* tween = slots[id.index].get();
    return tween && tween->generation == id.generation && !tween->killed ? tween : nullptr;
}

TweenCore* TweenModule::Joinable(TweenSequence& sequence, TweenId childId, std::string_view operation) {
    auto refuse = [&](std::string_view why) -> TweenCore* {
        Report(LogLevel::Warning, "Sequence.{}: {}; it is left out", operation, why);
        return nullptr;
    };
    TweenCore* child = Find(childId);
    if (!child) return refuse("the tween has ended or was never made");
    if (child == &sequence) return refuse("a sequence cannot hold itself");
    if (child->parent) return refuse("the tween is in a sequence already");
    if (child->started) return refuse("the tween has started");
    // Refuses a cycle: if A holds B, A cannot join B. Walks over children, such as MarkKilled and
    // TargetsAlive, would otherwise never end.
    for (TweenCore* outer = sequence.parent; outer; outer = outer->parent)
        if (outer == child) return refuse("the sequence is inside that tween");
    // An endless child has an infinite FullDuration, which would make the sequence's own duration
    // infinite.
    if (child->loops < 0) {
        Report(LogLevel::Warning,
                            "Sequence.{}: a tween looping forever plays once inside a sequence", operation);
        child->loops = 1;
    }
    return child;
}

// Runs code that may call the game's functions. In safe mode an exception kills the tween without
// onKill and gives false; otherwise it passes through to the caller. An exception from a child
// reaches the guard of its root, so the whole sequence ends.
template <class F> bool TweenModule::Guarded(TweenCore& tween, F&& run) {
    if (!settings.safeMode) {
        run();
        return true;
    }
    try {
        run();
        return true;
    } catch (const std::exception& e) {
        Report(LogLevel::Error, "Tween of {} stopped by an exception: {}", Describe(tween), e.what());
    } catch (...) {
        Report(LogLevel::Error, "Tween of {} stopped by an unknown exception", Describe(tween));
    }
    KillSilently(tween);
    return false;
}

void TweenModule::Drive(TweenCore& tween, double to) {
    DriveResult result = DriveResult::Ok;
    if (!Guarded(tween, [&] { result = tween.Goto(to, true); })) return;
    if (result == DriveResult::TargetLost) {
        KillSilently(tween);
        return;
    }
    // A tween killed by its own callback is queued already, so only one that completed by itself
    // is killed here, with its onKill.
    if (!tween.killed && tween.completed && tween.autoKill) Kill(tween, false);
}

void TweenModule::AfterLateUpdate() {
    BusyScope scope(*this);
    const TimeState& time = Time::State();
    // The count is taken once and the list is read by index, because callbacks may add roots and
    // make the vector reallocate. Tweens made during the pass first move in the next one.
    for (size_t i = 0, count = roots.size(); i < count; ++i) {
        TweenCore& tween = *roots[i];
        if (tween.killed || tween.parent) continue;
        // Checked before the pause and completion tests, so a paused or kept tween also ends when
        // its target dies.
        if (!tween.TargetsAlive()) {
            KillSilently(tween);
            continue;
        }
        if (!tween.playing || tween.completed) continue;
        const double delta = tween.realTime ? time.unscaledDeltaTime : time.deltaTime;
        if (delta > 0) Drive(tween, tween.elapsed + delta);
    }
}

// Runs no onKill. A sequence's MarkKilled flags its children too, but only the sequence is queued;
// Release reaches the children through it.
void TweenModule::KillSilently(TweenCore& tween) {
    if (tween.killed) return;
    tween.MarkKilled();
    killed.push_back(&tween);
}

void TweenModule::Kill(TweenCore& tween, bool complete) {
    BusyScope scope(*this);
    if (complete) Complete(tween);
    // Completing may already have killed the tween through autoKill, and onKill must not run
    // twice.
    if (tween.killed) return;
    KillSilently(tween);
    // Runs on a copy, after the tween is marked, so killing it again from inside onKill does
    // nothing.
    if (const TweenCallback onKill = tween.callbacks.onKill) Guarded(tween, onKill);
}

void TweenModule::Complete(TweenCore& tween) {
    BusyScope scope(*this);
    if (tween.killed || tween.completed) return;
    // With 4 loops completed, `loops` becomes 5 and FullDuration turns finite, giving Drive a time
    // to go to.
    if (tween.loops < 0) tween.loops = tween.completedLoops + 1;  // forever ends with the current loop
    Drive(tween, tween.FullDuration());
}

void TweenModule::Rewind(TweenCore& tween) {
    BusyScope scope(*this);
    Guarded(tween, [&] { tween.Rewind(); });
    tween.playing = false;
}

void TweenModule::Restart(TweenCore& tween) {
    BusyScope scope(*this);
    Guarded(tween, [&] { tween.Rewind(); });
    tween.playing = true;
}

// Counts roots: a sequence with three tweens on the target is killed whole and counts as one.
int TweenModule::KillTarget(ObjectId target, bool complete) {
    if (!target) return 0;
    BusyScope scope(*this);
    int count = 0;
    for (size_t i = 0, made = roots.size(); i < made; ++i) {  // not the tweens its callbacks make
        TweenCore& tween = *roots[i];
        if (tween.killed || tween.parent || !tween.Involves(target)) continue;
        Kill(tween, complete);
        ++count;
    }
    return count;
}

// Paused tweens count as tweening; completed ones that were kept do not.
bool TweenModule::IsTweening(ObjectId target) const {
    if (!target) return false;
    return std::any_of(roots.begin(), roots.end(), [&](const TweenCore* tween) {
        return !tween->killed && !tween->parent && !tween->completed && tween->Involves(target);
    });
}

void TweenModule::ReleaseKilled() {
    // Must come before the releases, since the test reads the tweens. Tweens that joined a
    // sequence leave the list here too; until then the loops over `roots` skip them by their
    // parent.
    std::erase_if(roots, [](const TweenCore* tween) { return tween->killed || tween->parent; });
    std::vector<TweenCore*> doomed;
    // Works on a separate list, so that a kill set off while callbacks are being destroyed cannot
    // change the list being walked.
    doomed.swap(killed);
    for (TweenCore* tween : doomed) Release(*tween);
}

void TweenModule::Release(TweenCore& tween) {
    const bool isSequence = tween.kind == TweenCore::Kind::Sequence;
    // Children go first, while the sequence still lists them; Clear empties that list.
    if (isSequence)
        for (TweenCore* child : static_cast<TweenSequence&>(tween).Children()) Release(*child);
    const uint32_t index = tween.slot;
    std::unique_ptr<TweenCore> owned = std::move(slots[index]);
    freeSlots.push_back(index);
    if (isSequence)
        --aliveSequences;
    else
        --aliveTweeners;
    // Without recycling, `owned` destroys the tween on return.
    if (!settings.recycle) return;
    owned->Clear();
    if (isSequence)
        sequencePool.emplace_back(static_cast<TweenSequence*>(owned.release()));
    else
        tweenerPool.emplace_back(static_cast<Tweener*>(owned.release()));
}

}  // namespace engine
