#pragma once
// Keeps the account of the attempt under way as a replay: the set-up it was made with, the line
// controller's commands, the poses of the car's bodies for a ghost and, once the attempt ends, its
// result, handed to the replay manager. It also puts the best run's ghost beside a new attempt, and
// gives a watched replay's strokes to the line controller. Added by the drive's set-up.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/drawing/DriveReplay.h"

#include <optional>

namespace velmora {

class CarController;
class GhostCar;
class LineDrawController;
class StartRally;

class DriveRecorder : public engine::Component {
public:
    engine::Ref<StartRally> rally;

    // A new attempt is set up: start the account afresh (and the ghost, and a watched replay's strokes).
    void BeginAttempt();
    // The attempt as far as it went, with `result` as its result.
    DriveReplay Snapshot(const ReplayResult& result) const;
    // The result the attempt came to so far.
    ReplayResult CurrentResult() const;
    // Beyond this (twenty minutes) an attempt is no longer kept as a replay: the ghost's poses stop too.
    static constexpr uint32_t kMaxSteps = 20 * 60 * 60;

    // Whether the attempt can be driven again from its replay: no tutorial held it, it was not revived, it
    // was not too long to keep.
    bool IsReplayable() const;
    uint32_t Steps() const { return steps; }
    void CoinRewardPaid(int coinRewardId) { coinRewards.push_back(coinRewardId); }
    // The length of the frame about to run: a watched replay's own, else the real one, kept.
    double PaceFrame(double realSeconds);

    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

private:
    CarController* Car() const;
    LineDrawController* Lines() const;
    bool HasEnded(const CarController& car) const;
    void SamplePoses(const CarController& car);
    void PlaceGhost();

    std::vector<int32_t> poses;
    std::vector<int> coinRewards;
    std::vector<uint32_t> frameLengths;  // as DriveReplay keeps them
    size_t playedPair = 0;               // where a watched replay's frames have got to
    uint32_t playedInPair = 0;
    uint32_t steps = 0;
    bool sawDriving = false;
    bool sawTutorial = false;
    bool finished = false;
    engine::Ref<GhostCar> ghost;
};

}  // namespace velmora
