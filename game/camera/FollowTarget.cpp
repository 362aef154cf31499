/*
 * Moves its object along with the car in LateUpdate. Start records the starting position and tries
 * to measure the offset to the car; while there is none, LateUpdate keeps looking. After that x
 * keeps at least that offset, y goes through FollowY and z stays at its starting value.
 */
#include "game/camera/FollowTarget.h"

#include "engine/core/Engine.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Camera.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/camera/CameraManager.h"

namespace velmora {

void FollowTarget::Fields(engine::FieldTable<FollowTarget>& t) {
    t.Add("target", &FollowTarget::target)
        .Add("followOnYAxis", &FollowTarget::followOnYAxis)
        .Add("yPosToleranceTop", &FollowTarget::yPosToleranceTop)
        .Add("yPosToleranceBottom", &FollowTarget::yPosToleranceBottom);
}

void FollowTarget::Start() {
    initialPosition = transform().position();
    newPosition = initialPosition;
    FindTarget();
}

// The car may be placed after the camera starts (a drive set up later): the offset is taken when it is found.
bool FollowTarget::FindTarget() {
    if (!target) target = engine::Engine::Current().FindWithTag(VelmoraConstants::TAG_CAR);
    engine::GameObject* car = target.Get();
    if (!car) return false;
    positionDiff = transform().position() - car->transform().position();
    return true;
}

// The offset is kept, so put the car back first: otherwise the next LateUpdate pulls x forward
// again.
void FollowTarget::ResetPosition() {
    transform().SetPosition(initialPosition);
    newPosition = initialPosition;
}

void FollowTarget::LateUpdate() {
    if (!target && !FindTarget()) return;
    engine::Vector3 car = target->transform().position();
    engine::Vector3 own = transform().position();
    // With an offset of 4 and the car at 10 the wanted x is 14: a camera at 12 moves there, one at
    // 15 stays.
    float x = own.x <= car.x + positionDiff.x ? car.x + positionDiff.x : own.x;
    float y = followOnYAxis ? FollowY(own.y, car.y) : own.y;
    newPosition = {x, y, initialPosition.z};
    transform().SetPosition(newPosition);
}

float FollowTarget::FollowY(float ownY, float carY) const {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera && CameraManager::IsManagerActive()) camera = CameraManager::Instance()->MainCamera();
    if (!camera) return ownY;
    // From y = 0 with size 12 and tolerance 5 the upper limit is 7; a car at 9 lifts the camera by
    // 2, just enough to put it back on the limit.
    float top = ownY + camera->orthographicSize - yPosToleranceTop;
    float bottom = ownY - camera->orthographicSize + yPosToleranceBottom;
    if (carY > top) return ownY + (carY - top);
    if (carY < bottom) return ownY + (carY - bottom);
    return ownY;
}

}  // namespace velmora
