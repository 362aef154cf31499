#include "game/dev/Autoplayer.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/GameManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/drawing/LineDrawController.h"
#include "game/endless/ObstacleController.h"
#include "game/level/InventoryItemController.h"
#include "game/ui/results/CategoryCompletePopUp.h"
#include "game/vehicle/CarController.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {
namespace {

constexpr float kAheadOfWheel = 0.25f;  // strokes start this far in front of the front wheel
constexpr float kViewMargin = 0.6f;     // and stay this far inside the view
constexpr float kGroundReach = 1.5f;    // ground this close under the wheels is where a stroke starts
constexpr float kBelowFall = 0.3f;      // a road under a falling car starts this far below its path
constexpr int kLookEveryFrames = 4;     // an idle finger looks for road to draw this often, as a player would
constexpr int kTapEveryFrames = 30;     // and taps a tutorial away this often
constexpr float kGateMargin = 1.0f;     // a gate's lower block is cleared this far before and after it
constexpr float kGateClearance = 0.3f;  // and this high above its top
constexpr uint64_t kRefreshObstacleFrames = 30;
constexpr float kCarHeadroom = 3.2f;    // the road stays this far under a gate's upper block
constexpr float kCarHalfLength = 2.0f;  // while the car's body passes under it
constexpr float kUnderFuel = 1.0f;      // a road to a fuel can passes this far below it
constexpr float kFuelReach = 0.6f;      // over this much on either side
constexpr float kFuelLead = 3.0f;       // a can closer than this to where the stroke starts is out of reach
constexpr float kFuelMaxClimb = 6.0f;   // and one higher than this above the ground is let go

}  // namespace

void Autoplayer::Start() {
    if (!input) input = engine::ScriptedInput::Install();
    driver = std::make_unique<StrokeDriver>(input);
    StartRoutine(Drive());
}

// At the end of the frame the camera has followed the car: a step issued now is read next frame with the
// camera where it now is.
engine::Routine Autoplayer::Drive() {
    while (true) {
        co_await engine::Wait::EndOfFrame();
        if (engine::Camera* camera = engine::Camera::main()) Think(*camera);
    }
}

void Autoplayer::Think(const engine::Camera& camera) {
    if (car && car->isTutorialEnabled) return CloseTutorial();
    if (keepDrivingAtPhotoFinish)
        if (auto* newMap = engine::Engine::Current().FindObjectOfType<CategoryCompletePopUp>())
            return newMap->ContinueButtonClicked();
    std::optional<CarPose> pose = ReadCar();
    LineDrawController* draw = car ? car->DrawController() : nullptr;
    if (!pose || !draw || !draw->isEnabled) return driver->Cancel();
    if (wasDrawing && !driver->Busy() && !driver->Road().empty())  // the new stroke is road now
        probe.Forget(driver->Road().front().x - 1, driver->Road().back().x + 1);
    wasDrawing = driver->Busy();
    if (!driver->Busy() && ++idleFrames >= kLookEveryFrames) {
        idleFrames = 0;
        RefreshGoals();
        if (!goals.InLoop(pose->front.x) && !goals.InLoop(pose->back.x)) TryRoad(*pose, camera);
    }
    driver->Advance(camera);
}

std::optional<Autoplayer::CarPose> Autoplayer::ReadCar() {
    if (!car)
        if (engine::GameObject* tagged = engine::Engine::Current().FindWithTag(VelmoraConstants::TAG_CAR))
            car = tagged->GetComponent<CarController>();
    CarController* c = car.Get();
    if (!c || !c->isActive || !c->frontWheelRigidody || !c->backWheelRigidody || !c->carRigidbody) return std::nullopt;
    auto* frontCircle = c->frontWheelRigidody->GetComponent<engine::CircleCollider2D>();
    auto* backCircle = c->backWheelRigidody->GetComponent<engine::CircleCollider2D>();
    uint32_t road = engine::LayerMask::GetMask({VelmoraConstants::LAYER_ROAD});
    CarPose pose;
    pose.velocity = c->carRigidbody->velocity();
    pose.front = c->frontWheelRigidody->position();
    pose.back = c->backWheelRigidody->position();
    pose.wheelRadius = frontCircle ? frontCircle->radius : 0.4f;
    pose.airborne = !(frontCircle && frontCircle->IsTouchingLayers(road)) && !(backCircle && backCircle->IsTouchingLayers(road));
    return pose;
}

// A tutorial holds the car until a touch; the player taps the screen now and then until it goes.
void Autoplayer::CloseTutorial() {
    if (++idleFrames < kTapEveryFrames || driver->Busy()) return;
    idleFrames = 0;
    input->Tap({float(engine::Screen::width()) / 2, float(engine::Screen::height()) / 2});
}

// From just ahead of the front wheel: on the ground it stands on, or — in the air, after a jump or a bad
// landing — below the path it is falling along, so the road catches it on a gentle slope and never cuts
// through it.
void Autoplayer::TryRoad(const CarPose& pose, const engine::Camera& camera) {
    float x0 = std::max(pose.front.x, pose.back.x) + pose.wheelRadius + kAheadOfWheel;
    float wheelBottom = std::min(pose.front.y, pose.back.y) - pose.wheelRadius;
    std::optional<float> ground = probe.HeightAt(x0, wheelBottom + kGroundReach, wheelBottom - kGroundReach);
    float start = ground ? *ground : pose.airborne ? FallenTo(pose, x0) - kBelowFall : wheelBottom - 0.15f;
    PlannedStroke stroke = PlanFrom({x0, start}, camera);
    if (stroke.points.size() < 3) return;
    engine::Ref<Autoplayer> self(this);
    driver->Begin(std::move(stroke), [self](engine::Vector2 last) {
        Autoplayer* autoplayer = self.Get();
        return autoplayer ? autoplayer->ContinueFrom(last) : PlannedStroke{};
    });
    ++strokesDrawn;
}

// Where the lowest wheel's bottom will be, falling, when it gets to x.
float Autoplayer::FallenTo(const CarPose& pose, float x) const {
    engine::Vector2 lowest = pose.front.y < pose.back.y ? pose.front : pose.back;
    float t = std::max(0.0f, x - lowest.x) / std::max(pose.velocity.x, 0.5f);
    float g = -engine::PhysicsWorld::Get().gravity().y;
    return lowest.y - pose.wheelRadius + pose.velocity.y * t - 0.5f * g * t * t;
}

// The road from `start` on (where the wheels are, or where the stroke under way has got to), as far as the
// view shows.
PlannedStroke Autoplayer::PlanFrom(engine::Vector2 start, const engine::Camera& camera) {
    engine::Rect view = camera.ViewRect();
    float top = std::max(view.yMax(), start.y) + 10;
    std::vector<GroundSample> samples = probe.Scan(start.x, start.x + lookAhead, top, start.y - 60);
    RefreshGoals();
    LevelGoals::Approach approach;
    if (std::optional<CarPose> pose = ReadCar())
        approach = {std::max(pose->front.x, pose->back.x) + pose->wheelRadius, std::min(pose->front.x, pose->back.x) - pose->wheelRadius,
                    std::min(pose->front.y, pose->back.y) - pose->wheelRadius, pose->velocity.x};
    goals.Mark(samples, planner.settings.tolerance, approach);
    MarkGates(samples);
    if (!GameManager::IsManagerActive() || !GameManager::Instance()->selectedLevel) MarkFuel(samples);  // a level's fuel is its own affair
    RoadPlan plan = planner.Plan(samples, start.y);
    return InView(planner.NextStroke(plan, samples, view.xMax() - kViewMargin), camera);
}

// Nothing in the scene changes while the autoplayer thinks: once a frame is enough.
void Autoplayer::RefreshGoals() {
    uint64_t frame = engine::Time::frameCount();
    if (goalsRead && frame == goalsFrame) return;
    goalsRead = true;
    goalsFrame = frame;
    goals.Refresh();
}

// Gates and fuel cans come and go a few times a minute: looking them up twice a second is often enough.
void Autoplayer::RefreshObstacles() {
    uint64_t frame = engine::Time::frameCount();
    if (!gates.empty() && frame - obstaclesFrame < kRefreshObstacleFrames) return;
    obstaclesFrame = frame;
    engine::Engine& e = engine::Engine::Current();
    gates.clear();
    for (ObstacleController* gate : e.FindObjectsOfType<ObstacleController>()) gates.emplace_back(gate);
    fuelCans.clear();
    for (InventoryItemController* item : e.FindObjectsOfType<InventoryItemController>())
        if (item->itemType == InventoryItemType::Fuel) fuelCans.emplace_back(item);
}

// A gate's lower block is to be driven over, at the highest it reaches while it moves, with the wheels'
// width to spare on either side.
void Autoplayer::MarkGates(std::vector<GroundSample>& samples) {
    if (samples.empty()) return;
    RefreshObstacles();
    for (const engine::Ref<ObstacleController>& live : gates) {
        ObstacleController* gate = live.Get();
        if (!gate || !gate->isActiveAndEnabled()) continue;
        float x = gate->transform().position().x, reach = gate->HalfWidth() + kGateMargin;
        if (x + reach < samples.front().x || x - reach > samples.back().x) continue;
        float floor = gate->HighestOpeningBottom() + kGateClearance;
        float ceiling = gate->LowestOpeningTop() - kCarHeadroom;
        for (GroundSample& sample : samples) {
            float off = std::abs(sample.x - x);
            if (off <= reach) sample.clearAbove = std::max(sample.clearAbove.value_or(floor), floor);
            if (off <= reach + kCarHalfLength) sample.stayBelow = std::min(sample.stayBelow.value_or(ceiling), ceiling);
        }
    }
}

// A player low on fuel draws up to a fuel can in reach: the road passes just under it, so the car runs
// through it.
void Autoplayer::MarkFuel(std::vector<GroundSample>& samples) {
    if (samples.empty()) return;
    RefreshObstacles();
    for (const engine::Ref<InventoryItemController>& live : fuelCans) {
        InventoryItemController* can = live.Get();
        if (!can || !can->isActiveAndEnabled() || can->isCollected) continue;
        engine::Vector3 at = can->transform().position();
        if (at.x < samples.front().x + kFuelLead || at.x > samples.back().x) continue;
        float ground = -std::numeric_limits<float>::infinity();
        for (const GroundSample& sample : samples)
            if (std::abs(sample.x - at.x) <= kFuelReach && sample.height) ground = std::max(ground, *sample.height);
        if (at.y - ground > kFuelMaxClimb) continue;  // too high to be worth the climb
        for (GroundSample& sample : samples) {
            if (std::abs(sample.x - at.x) > kFuelReach) continue;
            if (sample.height && *sample.height > at.y - kUnderFuel) continue;  // on or below the ground: driven through anyway
            sample.clearAbove = std::max(sample.clearAbove.value_or(at.y - kUnderFuel), at.y - kUnderFuel);
        }
    }
}

PlannedStroke Autoplayer::ContinueFrom(engine::Vector2 last) {
    engine::Camera* camera = engine::Camera::main();
    return camera ? PlanFrom(last, *camera) : PlannedStroke{};
}

// A finger stays on the screen: the stroke stops where it would leave the view, to go on once it is in.
PlannedStroke Autoplayer::InView(PlannedStroke stroke, const engine::Camera& camera) {
    engine::Rect view = camera.ViewRect();
    auto outside = [&](engine::Vector2 p) {
        return p.y < view.yMin() + kViewMargin || p.y > view.yMax() - kViewMargin || p.x > view.xMax() - kViewMargin;
    };
    auto end = std::find_if(stroke.points.begin(), stroke.points.end(), outside);
    if (end != stroke.points.end()) stroke.complete = false;
    stroke.points.erase(end, stroke.points.end());
    return stroke;
}

}  // namespace velmora
