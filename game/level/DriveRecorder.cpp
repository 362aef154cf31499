/*
 * Records an attempt while it runs, and paces the frames of a replay being watched. BeginAttempt
 * clears the account, hands over a watched replay's strokes, places the ghost and installs
 * PaceFrame as the engine's frame clock. From then on PaceFrame keeps or plays back frame lengths,
 * FixedUpdate samples poses and counts steps, and Update looks for the end. At the end one
 * snapshot goes to the replay manager, and the finished flag stops the sampling, counting and
 * keeping until the next BeginAttempt.
 */
#include "game/level/DriveRecorder.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/DriveSeed.h"
#include "game/core/GameManager.h"
#include "game/core/settings/LevelInfo.h"
#include "game/drawing/LineDrawController.h"
#include "game/economy/InventoryManager.h"
#include "game/level/GameTargetController.h"
#include "game/level/GhostCar.h"
#include "game/level/ReplayManager.h"
#include "game/level/StartRally.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarFlipController.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace velmora {
namespace {

GameTargetController* Targets() { return engine::Engine::Current().FindObjectOfType<GameTargetController>(); }

// Gives 0 when no level is selected, which the code below takes as an endless run.
int SelectedLevelId() {
    const GameManager* game = GameManager::IsManagerActive() ? GameManager::Instance() : nullptr;
    return game && game->selectedLevel ? game->selectedLevel->levelId : 0;
}

// A pose value in the ghost's units; one gone wild is kept at the end of the range rather than overflowing.
int32_t Kept(float value, float unitsPerOne) {
    // NaN and infinity become 0. The 2.0e9 bound stays below the int32_t limit of 2147483647, so
    // the cast cannot overflow.
    float units = std::isfinite(value) ? std::round(value * unitsPerOne) : 0;
    return int32_t(std::clamp(units, -2.0e9f, 2.0e9f));
}

MapType SelectedMap() { return GameManager::IsManagerActive() ? GameManager::Instance()->mapType : MapType::Endless; }

}  // namespace

CarController* DriveRecorder::Car() const {
    StartRally* r = rally.Get();
    return r ? r->carController.Get() : nullptr;
}

LineDrawController* DriveRecorder::Lines() const { return LineDrawController::Find(); }

void DriveRecorder::BeginAttempt() {
    poses.clear();
    coinRewards.clear();
    frameLengths.clear();
    playedPair = playedInPair = 0;
    steps = 0;
    sawDriving = sawTutorial = finished = false;
    ReplayManager* replays = ReplayManager::Instance();
    // watchStarted is set further down by the attempt that plays the strokes, so finding it set
    // here means that attempt has already been made. The stop has to come before the checks of
    // IsWatching below and in PlaceGhost.
    if (replays->IsWatching() && replays->watchStarted) replays->StopWatching();  // a restart after watching is the player's
    LineDrawController* lines = Lines();
    if (replays->IsWatching() && lines) {
        lines->PlayCommands(replays->watching->commands);
        replays->watchStarted = true;
    }
    PlaceGhost();
    // From the next frame on, every frame's length is the recording's (or kept for it), with no part of a
    // fixed step owed from before: the drive's per-frame work then meets the same frames again.
    engine::Engine& e = engine::Engine::Current();
    e.RestartFixedSteps();
    // The clock is held by the engine and may be called when the recorder is gone, so it keeps a
    // Ref instead of a bare pointer and then falls back on the real length.
    engine::Ref<DriveRecorder> self = this;
    e.frameClock = [self](double real) {
        DriveRecorder* recorder = self.Get();
        return recorder ? recorder->PaceFrame(real) : real;
    };
}

// Frame lengths are kept as pairs: the bits of the float, then how many frames in a row had that
// length. Frames of 16, 16 and 17 ms become two pairs, with counts 2 and 1. Keeping the bits gives
// back exactly the same float.
double DriveRecorder::PaceFrame(double realSeconds) {
    ReplayManager* replays = ReplayManager::IsManagerActive() ? ReplayManager::Instance() : nullptr;
    if (replays && replays->IsWatching() && replays->watchStarted) {
        const std::vector<uint32_t>& kept = replays->watching->frameLengths;
        if (playedPair + 1 >= kept.size()) return realSeconds;  // past the recording
        float length = std::bit_cast<float>(kept[playedPair]);
        // With a count of 2, the first frame raises playedInPair to 1 and stays on the pair; the
        // second reaches 2 and moves on to the next.
        if (++playedInPair >= kept[playedPair + 1]) playedPair += 2, playedInPair = 0;
        return length;
    }
    float length = float(realSeconds);  // the engine runs a frame's length as a float anyway
    if (finished || steps > kMaxSteps) return length;
    uint32_t bits = std::bit_cast<uint32_t>(length);
    if (frameLengths.size() >= 2 && frameLengths[frameLengths.size() - 2] == bits) ++frameLengths.back();
    else frameLengths.insert(frameLengths.end(), {bits, 1u});
    return length;
}

// Leaving the watched drive's scene gives the drives back to the player.
void DriveRecorder::OnDestroy() {
    if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->frameClock = nullptr;
    if (!ReplayManager::IsManagerActive()) return;
    ReplayManager* replays = ReplayManager::Instance();
    if (replays->IsWatching() && replays->watchStarted) replays->StopWatching();
}

void DriveRecorder::PlaceGhost() {
    // Done before the early returns below, so an attempt that gets no ghost does not keep the last
    // one's.
    if (GhostCar* old = ghost.Get()) engine::Destroy(old->gameObject());
    ghost.Reset();
    ReplayManager* replays = ReplayManager::Instance();
    if (!replays->showGhost || replays->IsWatching()) return;
    const DriveReplay* best = replays->BestRun(SelectedLevelId(), SelectedMap());
    CarController* car = Car();
    if (!best || !car || best->GhostSamples() == 0) return;
    ghost = GhostCar::Create(*car, *best);
}

// The bodies whose poses make the ghost: the car, then its back and front wheels.
void DriveRecorder::SamplePoses(const CarController& car) {
    for (const engine::Ref<engine::Rigidbody2D>& body : {car.carRigidbody, car.backWheelRigidody, car.frontWheelRigidody}) {
        // A missing body is replaced by the car's own transform, so a sample has nine numbers in
        // every case; a skipped body would shift all later samples.
        const engine::Transform* at = body ? &body->transform() : &car.transform();
        // The remainder brings the angle into -180 to 180, so a car that has rolled over to 450
        // degrees is kept as 90.
        poses.insert(poses.end(), {Kept(at->position().x, DriveReplay::kGhostUnitsPerMetre), Kept(at->position().y, DriveReplay::kGhostUnitsPerMetre),
                                   Kept(std::remainder(at->rotation(), 360.0f), DriveReplay::kGhostUnitsPerDegree)});
    }
}

void DriveRecorder::FixedUpdate() {
    CarController* car = Car();
    if (!car || finished) return;
    // Sampling comes before the count, so the first sample belongs to step 0, the pose the ghost
    // is given when it is created. Steps go on counting past the limit, which is how IsReplayable
    // learns that the attempt was too long.
    if (steps <= kMaxSteps && steps % DriveReplay::kGhostEverySteps == 0) SamplePoses(*car);
    ++steps;
}

void DriveRecorder::Update() {
    CarController* car = Car();
    if (!car || finished) return;
    sawTutorial = sawTutorial || car->isTutorialEnabled;
    sawDriving = sawDriving || car->isActive;
    if (!HasEnded(*car)) return;
    // Set once the end is seen, so the attempt is handed over a single time although the ended
    // state lasts for many frames.
    finished = true;
    ReplayManager::Instance()->FinishAttempt(Snapshot(CurrentResult()), IsReplayable());
}

// A level ends with its result; an endless run when the car stops driving.
bool DriveRecorder::HasEnded(const CarController& car) const {
    if (SelectedLevelId() > 0) {
        GameTargetController* targets = Targets();
        return targets && targets->lastResult;
    }
    // The car is also inactive before it sets off; without sawDriving an endless run could end on
    // its first frame.
    return sawDriving && !car.isActive && !car.isTutorialEnabled;
}

ReplayResult DriveRecorder::CurrentResult() const {
    ReplayResult result;
    CarController* car = Car();
    if (!car) return result;
    bool level = SelectedLevelId() > 0;
    result.distance = level ? car->GetDistance() : car->ScoreDistance();
    result.coins = car->GetCollectedCoins();
    if (auto* flips = car->GetComponent<CarFlipController>()) result.flips = flips->GetFlipCount();
    GameTargetController* targets = level ? Targets() : nullptr;
    if (targets && targets->lastResult) {
        result.ending = targets->lastResult->isSucceed ? "finished" : "failed";
        result.stars = targets->lastResult->starCount;
        // A reported result is the final word on coins and replaces the count read from the car
        // above.
        result.coins = targets->lastResult->coins;
    } else if (car->isActive) result.ending = "driving";
    else {
        bool empty = InventoryManager::IsManagerActive() && InventoryManager::Instance()->GetInventoryItem(InventoryItemType::Fuel) <= 0;
        // Without an inventory manager the fuel cannot be read, and the ending is given as a
        // crash.
        result.ending = empty ? "out of fuel" : "crashed";
    }
    return result;
}

bool DriveRecorder::IsReplayable() const {
    CarController* car = Car();
    LineDrawController* lines = Lines();
    return !sawTutorial && !(lines && (lines->isTutorialMode || lines->isRecordingCut)) && !(car && car->isRevived) &&
           steps <= kMaxSteps;
}

DriveReplay DriveRecorder::Snapshot(const ReplayResult& result) const {
    DriveReplay replay;
    replay.level = SelectedLevelId();
    replay.map = SelectedMap();
    if (const StartRally* r = rally.Get()) {
        replay.carId = r->carInfo.Id;
        replay.carName = r->carInfo.PrefabName;
        // No segment is kept as -1, because 0 already means Easy.
        replay.difficultySegment = r->appliedSegment ? int(*r->appliedSegment) : -1;
    }
    replay.seed = DriveSeed::Current();
    if (const LineDrawController* lines = LineDrawController::Find()) replay.commands = lines->lineCommandList;
    replay.coinRewards = coinRewards;
    replay.frameLengths = frameLengths;
    replay.result = result;
    replay.steps = steps;
    // Has to match the number of bodies in SamplePoses: GhostCar multiplies it by three to find
    // where each sample starts.
    replay.ghostParts = 3;
    replay.ghost = poses;
    return replay;
}

}  // namespace velmora
