/*
 * Prepares a rock for its fall; RefreshRock can be called again on the same rock, since it sets
 * everything anew.
 */
#include "game/level/RockController.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/Rigidbody2D.h"

namespace velmora {

void RockController::Fields(engine::FieldTable<RockController>& t) {
    t.Add("force", &RockController::force).Add("rockSize", &RockController::rockSize).Add("rgBody", &RockController::rgBody);
}

void RockController::RefreshRock() {
    transform().SetLocalScale({rockSize, rockSize, rockSize});
    if (!rgBody) rgBody = GetComponent<engine::Rigidbody2D>();
    engine::Rigidbody2D* body = rgBody.Get();
    if (!body) return;
    // Mass comes before the push, as an impulse changes speed by force divided by mass: a force of
    // 10 on size 2 gives a speed of 5.
    body->SetMass(rockSize);
    body->SetVelocity({});  // a pooled rock keeps no speed from its last fall
    body->AddForce(force, engine::ForceMode2D::Impulse);
}

}  // namespace velmora
