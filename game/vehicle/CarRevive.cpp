// Getting the car going: the tutorial or countdown at the start, the revive after a watched video and the
// reset for a restart.
#include "game/vehicle/CarController.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/logging/LogManager.h"
#include "game/core/logging/VelmoraLogConstants.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/drawing/LineDrawController.h"
#include "game/economy/AchievementManager.h"
#include "game/economy/InventoryManager.h"
#include "game/vehicle/CarFlipController.h"
#include "game/vehicle/CarFuelController.h"
#include "game/vehicle/ReviveHooks.h"

#include <cmath>
#include <limits>

namespace velmora {
namespace {

const char* TutorialPrefab(TutorialType type) {
    using P = VelmoraPrefabConstants;
    switch (type) {
        case TutorialType::Starter: return P::PREFAB_TUTORIAL_STARTER;
        case TutorialType::Booster: return P::PREFAB_TUTORIAL_BOOSTER;
        case TutorialType::Leaderboard: return P::PREFAB_TUTORIAL_LEADERBOARD;
        case TutorialType::DrawBlocker: return P::PREFAB_TUTORIAL_DRAW_BLOCKER;
        case TutorialType::ClearLines: return P::PREFAB_TUTORIAL_CLEAR_LINES;
    }
    // Reached only by a value outside the listed types, which falls back to the starter screen.
    return P::PREFAB_TUTORIAL_STARTER;
}

// A tutorial is shown only once and only where its screen ships with the game.
bool ShouldShowTutorial(TutorialType type) {
    // Without the data manager or its data the answer is no, and ShowTutorial goes on to the
    // countdown instead of waiting for a screen to be closed.
    auto common = DataManager::IsManagerActive() ? DataManager::Instance()->GetData<CommonData>() : nullptr;
    if (!common || common->IsTutorialCompleted(type)) return false;
    return engine::Resources::Locate(TutorialPrefab(type), engine::Prefab::Extensions()).has_value();
}

}  // namespace

void CarController::ShowTutorial(TutorialType tutorialType) {
    // The car is held before either path is chosen. Both paths let it go with
    // ResumeCarPhysics(true): one when the countdown ends, the other in CloseTutorial.
    StopCarPhysics();
    if (!ShouldShowTutorial(tutorialType)) {
        // The countdown may end after the car is gone, so the callback holds a Ref and checks it.
        engine::Ref<CarController> self(this);
        return RunResumeCountdown([self] {
            if (CarController* car = self.Get()) car->ResumeCarPhysics(true);
        });
    }
    isTutorialEnabled = true;
    LogManager::LogCustom(VelmoraLogConstants::EVENT_TUTORIAL_STARTED_PREFIX +
                          std::string(engine::EnumToName(tutorialType).value_or("")));
    PopUpManager::Instance()->CreatePopUp(TutorialPrefab(tutorialType));
}

void CarController::CloseTutorial() {
    isTutorialEnabled = false;
    if (LineDrawController* draw = DrawController()) draw->SetAsTutorialMode();
    ResumeCarPhysics(true);
}

// The ready-set-go ribbon holds the car for a moment when the scene has one; without it driving resumes at once.
void CarController::RunResumeCountdown(std::function<void()> onFinished) {
    // With no ribbon, onFinished runs before this function returns, so callers must have their own
    // work done before the call.
    if (auto* ribbon = dynamic_cast<IResumeRibbon*>(FindComponentImplementing<IResumeRibbon>()))
        return ribbon->RestartResumeRibbon(std::move(onFinished));
    onFinished();
}

// The nearest point, at or ahead of the car, of the edge lines of the revive points; else where it stands.
engine::Vector3 CarController::FindRevivePosition() const {
    engine::Vector3 car = transform().position();
    engine::Vector3 best = car;
    float bestDistance = std::numeric_limits<float>::infinity();
    // Corner points are compared in world space, with the collider's offset added first. Points
    // behind the car are skipped, one at the same x counts, and a tie keeps the first found. With
    // the car at x 10 and points at 8, 13 and 20 on its height, 13 wins.
    for (engine::GameObject* marker : engine::Engine::Current().FindGameObjectsWithTag(VelmoraConstants::TAG_REVIVE_POINT))
        for (engine::EdgeCollider2D* edge : marker->GetComponents<engine::EdgeCollider2D>())
            for (engine::Vector2 local : edge->points) {
                engine::Vector2 p = edge->transform().TransformPoint(local + edge->offset);
                if (p.x < car.x) continue;
                float d = engine::Vector2::Distance(p, car.xy());
                if (d < bestDistance) {
                    bestDistance = d;
                    best = {p.x, p.y, car.z};
                }
            }
    return best;
}

void CarController::Revive() {
    engine::Vector3 position = FindRevivePosition();
    DestroyAllRocks();
    // The bodies must be dynamic by now: FreezeCar skips static ones when it clears velocities and
    // sets constraints.
    ResumeCarPhysics(true);
    engine::Ref<CarController> self(this);
    // The callback runs after three ends of frame, when the motors and joints are off and the
    // pieces are back in place; the car is moved only then.
    StartRoutine(FreezeCar([self, position] {
        CarController* car = self.Get();
        if (!car) return;
        car->MoveTo(position);
        if (LineDrawController* draw = car->DrawController()) {
            // The old lines go first, so that the line added at the revive position survives.
            draw->ClearAllLines("GameOver");
            draw->AddReviveLineToPosition(position);
        }
        car->ZeroBodies();
        // This adds to whatever fuel is left, rounded down to whole units: a product of 12.5 gives
        // 12.
        if (InventoryManager::IsManagerActive())
            InventoryManager::Instance()->IncreaseInventoryItem(
                InventoryItemType::Fuel, int(std::floor(kReviveFuelShare * float(car->carInfo.FuelCapacity))));
        AchievementManager::Report(TaskTypes::ContinueXTimes, 1);
        car->RunResumeCountdown([self] {
            if (CarController* c = self.Get()) c->FinishRevive();
        });
    }));
}

void CarController::FinishRevive() {
    ResumeCarPhysics(true);
    // The pieces return to their rest places while the joints are still off and the constraints
    // from FreezeCar still hold. ReleaseBodies then frees them with no speed, and only after that
    // do the joints connect them again.
    PutPartsBack();
    ReleaseBodies();
    EnableJoints(true);
    EnableCarCollider(true);
    if (CarFlipController* flips = FlipController()) flips->isEnabled = true;
    RegenerateRagdoll();
    isRevived = true;
}

// Driving resumes through the countdown the drive set-up starts.
void CarController::ResetCar() {
    ActivateMotors(false, true);
    MoveTo(startPosition);
    ReleaseBodies();
    PutPartsBack();
    // The joints come on once the bodies are still and the pieces are at their rest places, so
    // they do not pull on displaced wheels.
    EnableJoints(true);
    coinCounter = 0;
    EnableCarCollider(true);
    isRevived = false;
    if (CarFuelController* fuel = fuelController.Get()) fuel->RestartFuelController();
    SetMagnet(false);
    PlaceMaxDistanceIndicator();
    // ReleaseBodies has set the bodies to rotation 0, the same angle the flip controller now takes
    // as last seen.
    if (CarFlipController* flips = FlipController()) flips->ResetController();
}

}  // namespace velmora
