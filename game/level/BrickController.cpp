/*
 * Holds the brick's body frozen and, on the first touch by the car or a wheel, starts the delayed
 * release of a fragile one. Collisions and triggers both lead to Touched, where isTriggered makes
 * later touches do nothing. PrepareForPool undoes all of this so that the brick can be used again.
 */
#include "game/level/BrickController.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/settings/VelmoraConstants.h"

namespace velmora {

void BrickController::Fields(engine::FieldTable<BrickController>& t) { t.Add("isFragile", &BrickController::isFragile); }

void BrickController::Start() {
    if (engine::Rigidbody2D* body = Body()) body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
}

void BrickController::OnCollisionEnter2D(engine::Collision2D& collision) {
    if (engine::Collider2D* other = collision.collider()) Touched(*other->gameObject());
}

void BrickController::OnTriggerEnter2D(engine::Collider2D& other) { Touched(*other.gameObject()); }

void BrickController::Touched(const engine::GameObject& toucher) {
    if (isTriggered || (!toucher.CompareTag(VelmoraConstants::TAG_CAR) && !toucher.CompareTag(VelmoraConstants::TAG_WHEEL))) return;
    // Set for a solid brick too, and before the routine starts, so the car and its wheels touching
    // together start one fall, not several.
    isTriggered = true;
    if (isFragile) StartRoutine(FallLoose());
}

engine::Routine BrickController::FallLoose() {
    co_await engine::Wait::Seconds(kFallDelay);
    if (engine::Rigidbody2D* body = Body()) body->SetConstraints(engine::RigidbodyConstraints2D::None);
}

void BrickController::PrepareForPool() {
    StopAllRoutines();  // a fall still pending belongs to the brick's previous life
    // A brick that has fallen was left without constraints and may be tilted, so it is frozen and
    // set upright again.
    if (engine::Rigidbody2D* body = Body()) body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    isTriggered = false;
    transform().SetLocalRotation(0);
}

engine::Rigidbody2D* BrickController::Body() {
    if (!rigidbody2d) rigidbody2d = GetComponent<engine::Rigidbody2D>();
    return rigidbody2d.Get();
}

}  // namespace velmora
