#pragma once
// Owns every tween of the running engine and advances them after LateUpdate. Tweens live in slots whose
// generations make stale handles inert; finished ones are released only between passes, so a callback
// may kill or make tweens freely.
#include "engine/core/EngineModule.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenCore.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Tweener;
class TweenSequence;

struct TweenSettings {
    bool recycle = true;     // reuse the storage of finished tweens
    bool safeMode = true;    // an exception from a tween's functions kills that tween and is logged
    int tweenerCapacity = 200;
    int sequenceCapacity = 50;
    LogLevel logLevel = LogLevel::Warning;  // the least the library reports of its own troubles
};

struct TweenStats {
    int tweeners = 0, sequences = 0;                  // alive
    int tweenerCapacity = 0, sequenceCapacity = 0;
    int pooledTweeners = 0, pooledSequences = 0;      // ready for reuse
};

class TweenModule : public EngineModule {
public:
    TweenModule();
    ~TweenModule() override;

    static TweenModule& Get();         // the running engine's, made on first use
    static TweenModule* Running();     // the running engine's if it has one; never makes it

    void Configure(const TweenSettings& settings);
    const TweenSettings& Settings() const { return settings; }
    // The library's own reports, as loud as the running engine's settings allow.
    template <class... A> static void Report(LogLevel level, fmt::format_string<A...> f, A&&... a) {
        TweenModule* module = Running();
        if (!module || level >= module->settings.logLevel) Log::Write(level, fmt::format(f, std::forward<A>(a)...));
    }
    TweenStats Stats() const;
    void AfterLateUpdate() override;

    Tweener& CreateTweener();
    TweenSequence& CreateSequence();
    static TweenId IdOf(const TweenCore& tween) { return {tween.slot, tween.generation}; }
    TweenCore* Find(TweenId id) const;  // alive tweens only
    // Checks that `child` may join `sequence`; logs why not under `operation`.
    TweenCore* Joinable(TweenSequence& sequence, TweenId child, std::string_view operation);
    RandomGenerator& random() { return rng; }

    void Kill(TweenCore& tween, bool complete);
    void Complete(TweenCore& tween);
    void Rewind(TweenCore& tween);
    void Restart(TweenCore& tween);
    int KillTarget(ObjectId target, bool complete);
    bool IsTweening(ObjectId target) const;

private:
    class BusyScope;
    template <class T> T& Acquire(std::vector<std::unique_ptr<T>>& pool, int& alive, int& capacity,
                                  bool& warned, std::string_view what);
    void Drive(TweenCore& tween, double to);
    template <class F> bool Guarded(TweenCore& tween, F&& run);
    void KillSilently(TweenCore& tween);
    void ReleaseKilled();
    void Release(TweenCore& tween);
    void FitPools();

    TweenSettings settings;
    std::vector<std::unique_ptr<TweenCore>> slots;
    std::vector<uint32_t> freeSlots;
    std::vector<TweenCore*> roots;   // not in a sequence; in the order made
    std::vector<TweenCore*> killed;  // roots awaiting release
    std::vector<std::unique_ptr<Tweener>> tweenerPool;
    std::vector<std::unique_ptr<TweenSequence>> sequencePool;
    int aliveTweeners = 0, aliveSequences = 0;
    int tweenerCapacity = 0, sequenceCapacity = 0;
    bool warnedTweeners = false, warnedSequences = false;
    int busy = 0;
    RandomGenerator rng;
};

}  // namespace engine
