// The car's start: preparing it from its CarInfo, the inventory's events and the crash sensor.
#include "game/vehicle/CarController.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/pool/Pool.h"
#include "engine/pool/Pools.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/settings/Constants.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/drawing/LineDrawController.h"
#include "game/economy/InventoryManager.h"
#include "game/vehicle/AntiRollBar.h"
#include "game/vehicle/CarDriver.h"
#include "game/vehicle/CarFlipController.h"
#include "game/vehicle/CarFuelController.h"
#include "game/vehicle/CarMagnetController.h"
#include "game/vehicle/GarageLink.h"

namespace velmora {
namespace {

// The order of the tests keeps Instance from being used while no manager is active.
bool GameManagerReady() { return GameManager::IsManagerActive() && GameManager::Instance()->IsReady(); }

// The rock a collider belongs to: the object of a rock pool above it, or null.
engine::GameObject* RockOf(engine::GameObject& object) {
    auto* member = object.GetComponentInParent<engine::PoolMember>(true);
    // Members of other pools give null as well, so the caller goes on to treat them as ordinary
    // obstacles.
    bool rock = member && (member->poolName == VelmoraConstants::POOL_ROCK_GRAY ||
                           member->poolName == VelmoraConstants::POOL_ROCK_MAGENTA);
    return rock ? member->gameObject() : nullptr;
}

}  // namespace

void CarController::Fields(engine::FieldTable<CarController>& t) {
    t.Add("frontWheel", &CarController::frontWheel)
        .Add("backWheel", &CarController::backWheel)
        .Add("suspension", &CarController::suspension)
        .Add("carRigidbody", &CarController::carRigidbody)
        .Add("frontWheelRigidody", &CarController::frontWheelRigidody)
        .Add("backWheelRigidody", &CarController::backWheelRigidody)
        .Add("suspensionRigidody", &CarController::suspensionRigidody)
        .Add("carMagnetController", &CarController::carMagnetController);
}

// With the settings already at hand, an unwanted AntiRollBar is removed before this car's Start.
// StartCar makes the same call again for a car that woke too early; where the bar is already gone,
// that does nothing.
void CarController::Awake() {
    if (GameManagerReady()) ApplyFeatureSwitches();
}

// The settings arrive with the game manager; a car made before it is ready waits for it.
void CarController::Start() {
    if (GameManagerReady()) StartCar();
    else StartRoutine(StartWhenReady());
}

engine::Routine CarController::StartWhenReady() {
    co_await GameManager::WaitForActivation();
    StartCar();
}

// The order matters. The record must be resolved before the fuel controller, the masses, the
// joints and the tank's capacity are taken from it, and the car must stand at its start before
// startPosition is read and the best-distance marker is placed from it.
void CarController::StartCar() {
    ApplyFeatureSwitches();
    ResolveCarInfo();
    Init();
    FillRigidBodyList();
    RememberInitialPositions();
    if (engine::GameObject* start = engine::Engine::Current().FindWithTag(VelmoraConstants::TAG_START_POINT))
        MoveTo(start->transform().position());
    // Read back from the transform, so it is also right in a scene without a start point, where
    // the car starts from where it stands.
    startPosition = transform().position();
    AddFuelController();
    SetMagnet(false);
    PrepareCar();
    PlaceMaxDistanceIndicator();
    isPrepared = true;
    StartRoutine(FallWatch());
    ShowTutorial(TutorialType::Starter);
    if (InventoryManager::IsManagerActive())
        InventoryManager::Instance()->FullInventoryItem(InventoryItemType::Fuel, carInfo.FuelCapacity);
}

void CarController::ApplyFeatureSwitches() {
    // Uses the manager without a check, so callers must first know that it is ready, as Awake and
    // StartCar do.
    if (GameManager::Instance()->firebaseSettings.EnableFeatureInfo.EnableAntiRollBar) return;
    if (AntiRollBar* bar = GetComponent<AntiRollBar>()) engine::DestroyImmediate(bar);
}

// Without a set-up that handed it a record, the car takes the settings' car whose template it is.
void CarController::ResolveCarInfo() {
    // An Id of 0 stands for a record that nobody has filled in; any other Id is kept as it was
    // handed over.
    if (carInfo.Id != 0) return;
    for (const CarInfo& info : GameManager::Instance()->firebaseSettings.CarInfoList)
        if (info.PrefabName == gameObject()->name) {
            // The first match wins, and the car keeps its own copy of the record.
            carInfo = info;
            return;
        }
    // A missing match is logged but does not stop the start: StartCar carries on with the record
    // still at Id 0.
    engine::Log::Error("CarController on '{}': no car of the settings has PrefabName '{}'", name(), name());
}

void CarController::Subscribe() {
    if (InventoryManager::IsManagerActive()) InventoryManager::Instance()->AddDelegate(this);
}

void CarController::CancelSubscribe() {
    if (InventoryManager::IsManagerActive()) InventoryManager::Instance()->RemoveDelegate(this);
}

void CarController::FillRigidBodyList() {
    if (!rigidBodyList.empty()) return;
    rigidBodyList = {frontWheelRigidody, backWheelRigidody, carRigidbody};
    // Appended last and only when present, so the first three places mean the same on every car.
    if (suspensionRigidody) rigidBodyList.push_back(suspensionRigidody);
}

// The positions are local, so they stay valid after StartCar moves the whole car to the start
// point.
void CarController::RememberInitialPositions() {
    if (auto* w = frontWheelRigidody.Get()) frontWheelInitialPos = w->transform().localPosition();
    if (auto* w = backWheelRigidody.Get()) backWheelInitialPos = w->transform().localPosition();
    if (auto* s = suspensionRigidody.Get()) suspensionInitialPos = s->transform().localPosition();
}

void CarController::AddFuelController() {
    auto* fuel = GetComponent<CarFuelController>();
    // A controller already on the object is reused, so that a car does not end up with two of
    // them.
    if (!fuel) fuel = gameObject()->AddComponent<CarFuelController>();
    fuel->car = gameObject();
    fuel->fuelConsumption = carInfo.FuelConsumption;
    fuelController = fuel;
}

void CarController::SetMagnet(bool on) {
    if (!carMagnetController) carMagnetController = GetComponent<CarMagnetController>();
    if (CarMagnetController* magnet = carMagnetController.Get()) magnet->EnableMagnet(on);
}

void CarController::PrepareCar() {
    // A mass of zero or less in the record leaves the body's own mass in place.
    if (engine::Rigidbody2D* body = carRigidbody.Get(); body && carInfo.Mass > 0) body->SetMass(carInfo.Mass);
    if (const CarWheelInfo* front = carInfo.GetWheel(CarWheelType::Front)) {
        PrepareWheel(frontWheel.Get(), frontWheelRigidody.Get(), *front);
        // The front wheel's suspension values also serve the optional sprung piece, both on the
        // wheel joint the piece carries itself and on the separately assigned joint. Without a
        // front wheel record neither is touched.
        engine::JointSuspension2D sprung{front->SuspensionInfo.DampingRatio, front->SuspensionInfo.Frequency,
                                         front->SuspensionInfo.Angle};
        if (engine::Rigidbody2D* piece = suspensionRigidody.Get())
            if (auto* own = piece->GetComponent<engine::WheelJoint2D>()) own->SetSuspension(sprung);
        if (engine::WheelJoint2D* joint = suspension.Get()) joint->SetSuspension(sprung);
    }
    if (const CarWheelInfo* back = carInfo.GetWheel(CarWheelType::Back))
        PrepareWheel(backWheel.Get(), backWheelRigidody.Get(), *back);
    if (std::optional<ColorInfo> paint = GarageLink::Current().SelectedPaint()) ApplyPaint(*paint);
}

void CarController::PrepareWheel(engine::WheelJoint2D* joint, engine::Rigidbody2D* wheel, const CarWheelInfo& info) {
    if (wheel && info.Mass > 0) wheel->SetMass(info.Mass);
    // The mass is set before this test, so a wheel without a joint still gets its weight.
    if (!joint) return;
    const WheelSuspensionInfo& s = info.SuspensionInfo;
    joint->SetSuspension({s.DampingRatio, s.Frequency, s.Angle});
    joint->SetMotor({float(info.MotorInfo.MotorSpeed), float(info.MotorInfo.MotorForce)});
    // The motor is loaded with its speed and force but left off, so that a prepared car does not
    // drive away before its motors are activated.
    joint->SetUseMotor(false);
}

void CarController::ApplyPaint(const ColorInfo& paint) {
    // Only sprites whose colour shift is already enabled are repainted; the others keep their
    // colours.
    for (engine::SpriteRenderer* sprite : GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (sprite->colorShift.enabled) sprite->SetColorShift(paint.Hue, paint.Saturation, paint.Brightness);
}

// The best is the level's best score in the level mode, otherwise the map's best distance.
void CarController::PlaceMaxDistanceIndicator() {
    float best = BestDistance();
    // Without an earlier best there is nothing to mark, and no marker is created.
    if (best <= 0) return;
    if (!maxDistIndicator) maxDistIndicator = engine::Instantiate(VelmoraPrefabConstants::PREFAB_MAXDISTANCE_INDICATOR);
    // Measured from the start and not from the world's origin: a start at x 4 and a best of 120
    // put the marker at x 124. A marker that already exists is moved, not created again.
    if (engine::GameObject* marker = maxDistIndicator.Get())
        marker->transform().SetPosition({startPosition.x + best, 0, startPosition.z});
}

// Moves the zero point together with the car, so GetDistance begins again from 0 at the new place.
void CarController::SetStartPosition(engine::Vector3 position) {
    startPosition = position;
    MoveTo(position);
}

// Negative once the car is behind its start: from x 4 back to x 1 gives -3.
float CarController::GetDistance() const { return transform().position().x - startPosition.x; }

LineDrawController* CarController::DrawController() {
    // The search by tag is repeated as long as nothing is found, so callers must be ready for
    // null.
    if (!drawController)
        if (engine::GameObject* go = engine::Engine::Current().FindWithTag(VelmoraConstants::TAG_LINE_DRAW_CONTROLLER))
            drawController = go->GetComponent<LineDrawController>();
    return drawController.Get();
}

CarFlipController* CarController::FlipController() {
    if (!carFlipController) carFlipController = GetComponent<CarFlipController>();
    return carFlipController.Get();
}

void CarController::InventoryRefreshed(InventoryItemType type, int value, int oldValue) {
    if (!isActive) return;
    if (type == InventoryItemType::Coin) {
        // Only gains count, so spending does not lower the drive's coins: 10 to 13 adds 3, while
        // 13 to 5 adds nothing.
        if (value > oldValue) coinCounter += value - oldValue;
    } else if (type == InventoryItemType::Fuel) {
        if (value <= 0) {
            ActivateMotors(false, true);
            // Another report of an empty tank restarts the wait; without this stop, an older
            // routine could still end the drive at its earlier time.
            StopFuelIsOverRoutine();
            fuelIsOverCoroutine = StartRoutine(FuelIsOver());
        } else if (fuelIsOverCoroutine) {
            // Fuel that arrives during the wait calls off the ending and switches the motors back
            // on. With no wait pending, a change of fuel leaves the motors alone.
            ActivateMotors(true, true);
            StopFuelIsOverRoutine();
        }
    }
}

// The body's trigger (usually the roof) touching the road or an obstacle is a crash; the tank pushes
// rocks out of its way instead.
void CarController::OnTriggerEnter2D(engine::Collider2D& other) {
    // Contacts outside an active drive are ignored, so a car that has already ended its drive
    // cannot crash again.
    if (!isActive) return;
    engine::GameObject* object = other.gameObject();
    if (!object->CompareTag(VelmoraConstants::TAG_OBSTACLE) && !object->CompareTag(VelmoraConstants::TAG_ROAD)) return;
    // For the tank, a rock goes back to its pool and the drive continues. The road or an obstacle
    // that is not a pooled rock still counts as a crash.
    if (carInfo.Id == Constants::CAR_ID_TANK)
        if (engine::GameObject* rock = RockOf(*object)) return engine::Pools::Get().Despawn(rock);
    // The driver lets go before the ending is decided, since the next call may already freeze the
    // car or open the continue offer. The false marks a crash and not an empty tank.
    if (ICarDriver* driver = Driver()) driver->GoLimp();
    AskWatchAndContinue(false);
}

}  // namespace velmora
