#pragma once
// The timeline behind a Sequence handle: child tweens and callbacks at times, played by one playhead.
#include "engine/tween/TweenCore.h"

#include <vector>

namespace engine {

class TweenSequence final : public TweenCore {
public:
    TweenSequence() : TweenCore(Kind::Sequence) { Clear(); }
    void Clear() override;
    bool TargetsAlive() const override;
    void MarkKilled() override;

    // The library has checked that `tween` may join (not started, in no other sequence).
    void AddTween(TweenCore& tween, double at);
    void AddCallback(TweenCallback callback, double at);
    void AddInterval(double seconds) { duration += seconds; }
    void Prepend(double seconds);
    double lastStart() const { return lastStart_; }
    std::vector<TweenCore*> Children() const;

protected:
    bool Startup() override { return true; }
    DriveResult Render(int loop, double position, bool withCallbacks) override;
    void BeginLoop() override;
    void AfterRewind() override;  // every child back to its start values
    bool InvolvesChild(ObjectId object) const override;

private:
    static constexpr double kBeforeStart = -1;
    struct Item {
        double at = 0;
        double length = 0;
        TweenCore* tween = nullptr;  // owned by the library; released with this sequence
        TweenCallback callback;
    };
    void Insert(Item item);
    DriveResult Seek(double to, bool withCallbacks);
    DriveResult SeekForwards(double from, double to, bool withCallbacks);
    DriveResult SeekBackwards(double from, double to, bool withCallbacks);

    std::vector<Item> items;  // by start time; equal times in the order added
    double lastStart_ = 0;
    double head = kBeforeStart;
};

}  // namespace engine
