#pragma once
// The self-driving car: two motor-driven wheels on wheel joints and a body whose trigger (the roof) is the
// crash sensor. It prepares itself from its CarInfo, ramps the motors up when driving starts, counts the
// coins of the drive, notices a crash and an empty tank, offers one continue, revives at the nearest
// revive point, ends the drive along the route of its mode and puts everything back for a restart.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/Subscribers.h"
#include "game/core/data/TutorialInfoData.h"
#include "game/core/settings/CarInfo.h"
#include "game/drawing/DrawLimitCollaborators.h"
#include "game/core/settings/LevelFailReason.h"

#include <functional>
#include <vector>

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
class WheelJoint2D;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class CarFlipController;
class CarFuelController;
class CarMagnetController;
class ICarDriver;
class LineDrawController;

class CarController : public SubscriberBase, public IInventorySubscriber, public IDrawLimitCar {
public:
    static constexpr float kMotorRampSeconds = 1.5f;
    static constexpr float kMarsMotorRampSeconds = 5;
    static constexpr float kFuelIsOverSeconds = 3;
    static constexpr float kReviveFuelShare = 0.75f;
    static constexpr float kFallBelowGround = 10;  // this far below the lowest ground a car is lost
    static constexpr float kFallCheckPeriod = 0.5f;

    // Set on the template.
    engine::Ref<engine::WheelJoint2D> frontWheel, backWheel;
    engine::Ref<engine::WheelJoint2D> suspension;  // an optional third joint holding a sprung piece
    engine::Ref<engine::Rigidbody2D> carRigidbody;
    engine::Ref<engine::Rigidbody2D> frontWheelRigidody, backWheelRigidody;
    engine::Ref<engine::Rigidbody2D> suspensionRigidody;
    engine::Ref<CarMagnetController> carMagnetController;

    // Set at run time.
    CarInfo carInfo;  // by the drive set-up before the car starts; else the settings' car of this template
    bool isActive = false;
    bool isRevived = false;
    bool isTutorialEnabled = false;
    int coinCounter = 0;
    engine::Vector3 startPosition;
    engine::Vector3 frontWheelInitialPos, backWheelInitialPos, suspensionInitialPos;
    std::vector<engine::Ref<engine::Rigidbody2D>> rigidBodyList;  // front wheel, back wheel, body, piece
    engine::Ref<CarFuelController> fuelController;
    engine::RoutineHandle fuelIsOverCoroutine;
    engine::RoutineHandle backWheelRoutine, frontWheelRoutine;
    engine::Ref<engine::GameObject> maxDistIndicator;
    engine::Ref<LineDrawController> drawController;
    engine::Ref<CarFlipController> carFlipController;
    engine::Ref<engine::Collider2D> carCollider;

    static void Fields(engine::FieldTable<CarController>& t);

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Subscribe() override;
    void CancelSubscribe() override;
    void InventoryRefreshed(InventoryItemType type, int value, int oldValue) override;

    // Physics and motors.
    void StopCarPhysics();
    void ResumeCarPhysics(bool enableInteractions);
    void ActivateMotors(bool activate, bool immediate);
    bool IsPrepared() const { return isPrepared; }

    // Tutorials and the resume countdown.
    void ShowTutorial(TutorialType tutorialType);
    void CloseTutorial();

    // The end of a drive.
    void AskWatchAndContinue(bool isFuelFinished);
    bool ShouldOfferContinue(bool videoAvailable) const;  // once per drive, far enough, a video at hand
    void GameOver(bool isFuelFinished);
    void GameOverForTargetType(LevelFailReason failReason, int score, bool isSucceed) override;
    void StopFuelIsOverRoutine();

    void Revive();
    void ResetCar();
    void SetStartPosition(engine::Vector3 position);

    int GetCollectedCoins() const { return coinCounter; }
    float GetDistance() const override;  // horizontal travel since the start
    void ApplyPaint(const ColorInfo& paint);

    LineDrawController* DrawController();
    CarFlipController* FlipController();

private:
    // Start and preparation (CarController.cpp).
    engine::Routine StartWhenReady();
    void StartCar();
    void ApplyFeatureSwitches();
    void ResolveCarInfo();
    void FillRigidBodyList();
    void RememberInitialPositions();
    void AddFuelController();
    void PrepareCar();
    void PrepareWheel(engine::WheelJoint2D* joint, engine::Rigidbody2D* wheel, const CarWheelInfo& info);
    void PlaceMaxDistanceIndicator();
    void SetMagnet(bool on);

    // Motors, freezing and the pieces' poses (CarPhysics.cpp).
    engine::Routine MotorRamp(bool front);
    engine::RoutineHandle& RampHandle(bool front) { return front ? frontWheelRoutine : backWheelRoutine; }
    engine::Routine FreezeCar(std::function<void()> callback);
    void SetBodyTypes(bool dynamic);
    void MoveTo(engine::Vector3 position);  // the car's bodies follow at once
    void PutPartsBack();
    void ReleaseBodies();
    void ZeroBodies();
    void EnableJoints(bool enable);
    void EnableCarCollider(bool enable);
    ICarDriver* Driver();
    void EnableRagdoll(bool enable);
    void RegenerateRagdoll();

    // The end of a drive and the revive (CarEnding.cpp).
    engine::Routine FuelIsOver();
    engine::Routine LevelEnd(LevelFailReason failReason, int score, bool isSucceed);
    void GameOverGeneric();
    void OpenContinueOffer(bool isFuelFinished);
    float BestDistance() const;
    bool BeatsLevelBest(int score) const;

    // Falling off the world (CarFallWatch.cpp).
    engine::Routine FallWatch();
    bool IsBelowTheWorld() const;
    engine::Vector3 FindRevivePosition() const;
    void FinishRevive();
    void RunResumeCountdown(std::function<void()> onFinished);
    void ReportEndlessResult(bool highScore);

    bool isPrepared = false;
};

}  // namespace velmora
