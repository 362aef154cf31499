/*
 * Applies a rock's size and push to its body, and can be repeated on a pooled rock.
 */
#include "game/endless/RockController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace velmora {

void RockController::RefreshRock() {
    transform().SetLocalScale({rockSize, rockSize, rockSize});
    if (!rgBody) rgBody = GetComponent<engine::Rigidbody2D>();
    engine::Rigidbody2D* body = rgBody.Get();
    if (!body) return;
    body->SetMass(rockSize);
    // Clears speed left from an earlier use; the impulse is then divided by the mass, so force 10
    // on size 2 adds speed 5.
    body->SetVelocity({});
    body->AddForce(force, engine::ForceMode2D::Impulse);
}

}  // namespace velmora
