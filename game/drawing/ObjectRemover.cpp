/*
 * Polls on a coroutine until the object is level with or behind the camera on x and beyond the
 * removal distance, then prepares its poolable components and despawns it. Enabling the object
 * restarts the poll, and the stored handle is what lets a restart end the earlier wait.
 */
#include "game/drawing/ObjectRemover.h"

#include "engine/core/GameObject.h"
#include "engine/pool/IPoolable.h"
#include "engine/pool/Pools.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"

namespace velmora {

void ObjectRemover::OnEnable() { RestartCoroutines(); }

void ObjectRemover::RestartCoroutines() {
    // Without this stop, a second call would leave two loops running, each able to despawn the
    // object.
    StopRoutine(checkCoroutine);
    checkCoroutine = StartRoutine(CheckDistance());
}

engine::Routine ObjectRemover::CheckDistance() {
    do co_await engine::Wait::Seconds(CHECK_PERIOD);
    while (!IsFarBehindCamera());
    // The routine is about to end by itself, so its handle is dropped before the despawn; a
    // restart from then on has no old routine to stop.
    checkCoroutine = {};
    // The returning code prepares pooled objects, not the pool.
    for (engine::IPoolable* poolable : gameObject()->GetComponentsInChildren<engine::IPoolable>(true))
        poolable->PrepareForPool();
    engine::Pools::Get().Despawn(gameObject());
}

// Objects ahead of the camera stay, however far.
bool ObjectRemover::IsFarBehindCamera() const {
    engine::Camera* camera = CameraManager::Instance()->MainCamera();
    if (!camera) return false;
    engine::Vector3 own = transform().position(), view = camera->transform().position();
    // With the camera at x 50, an object at x -60 on the same line is 110 away and goes; one at x
    // 160 is just as far but stays.
    return own.x <= view.x && engine::Vector3::Distance(own, view) > REMOVE_DISTANCE;
}

}  // namespace velmora
