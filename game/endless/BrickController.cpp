/*
 * Lets a fragile brick drop shortly after a car or wheel first touches it. Collisions and triggers
 * both lead to Touched, which starts FallSoon at most once until the brick is reset.
 * PrepareForPool undoes all this for the next use.
 */
#include "game/endless/BrickController.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/settings/VelmoraConstants.h"

namespace velmora {

void BrickController::Fields(engine::FieldTable<BrickController>& t) { t.Add("isFragile", &BrickController::isFragile); }

engine::Rigidbody2D* BrickController::Body() {
    // Looked up on first use and kept.
    if (!rigidbody2d) rigidbody2d = GetComponent<engine::Rigidbody2D>();
    return rigidbody2d.Get();
}

void BrickController::Freeze() {
    if (engine::Rigidbody2D* body = Body()) body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
}

void BrickController::OnCollisionEnter2D(engine::Collision2D& collision) {
    if (engine::Collider2D* other = collision.collider()) Touched(*other->gameObject());
}

void BrickController::OnTriggerEnter2D(engine::Collider2D& other) { Touched(*other.gameObject()); }

void BrickController::Touched(engine::GameObject& toucher) {
    if (isTriggered) return;
    if (!toucher.CompareTag(VelmoraConstants::TAG_CAR) && !toucher.CompareTag(VelmoraConstants::TAG_WHEEL)) return;
    // Set for sturdy bricks too, and before the delay, so a second wheel cannot start another
    // fall.
    isTriggered = true;
    if (isFragile) StartRoutine(FallSoon());
}

engine::Routine BrickController::FallSoon() {
    co_await engine::Wait::Seconds(kFallDelay);
    // Lifting the constraints is the whole fall: from here physics moves the brick.
    if (engine::Rigidbody2D* body = Body()) body->SetConstraints(engine::RigidbodyConstraints2D::None);
}

void BrickController::PrepareForPool() {
    // Comes first, so a fall still waiting out its delay cannot unfreeze the brick once it is back
    // in the pool.
    StopAllRoutines();
    Freeze();
    isTriggered = false;
    // A fallen brick may have turned. Its position is not reset here.
    transform().SetLocalRotation(0);
}

}  // namespace velmora
