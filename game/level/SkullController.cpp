/*
 * Bobs a skull up and down and ends the drive when a car or wheel touches it. The touch handler
 * finds the car by its tag, not through the toucher, which may be just a wheel. The pool hooks
 * stop the tweens and put the local position and scale back.
 */
#include "game/level/SkullController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/vehicle/CarController.h"

namespace velmora {

void SkullController::Fields(engine::FieldTable<SkullController>& t) { t.Add("spRenderer", &SkullController::spRenderer); }

void SkullController::Start() {
    // Goes down 0.3 in 1.5 seconds and back again, so a full bob takes 3 seconds.
    engine::Tweens::LocalMoveY(transform(), transform().localPosition().y - kBobDepth, kBobSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void SkullController::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& toucher = *other.gameObject();
    if (!toucher.CompareTag(VelmoraConstants::TAG_CAR) && !toucher.CompareTag(VelmoraConstants::TAG_WHEEL)) return;
    engine::GameObject* carObject = engine::Engine::Current().FindWithTag(VelmoraConstants::TAG_CAR);
    auto* car = carObject ? carObject->GetComponent<CarController>() : nullptr;
    // Touches while the car is inactive do nothing.
    if (car && car->isActive) car->GameOver(false);
}

void SkullController::ResetInformation() {
    transform().SetLocalPosition({0, 0, 0});
    transform().SetLocalScale({1, 1, 1});
}

void SkullController::PrepareForPool() {
    engine::Tweens::Kill(gameObject());
    // The sprite is a tween target of its own and needs its own kill.
    if (engine::SpriteRenderer* sprite = spRenderer.Get()) engine::Tweens::Kill(sprite);
}

}  // namespace velmora
