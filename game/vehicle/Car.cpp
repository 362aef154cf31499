/*
 * Adjusts a rigid body's centre of mass and inertia once at Start, and does nothing on an object
 * without a body.
 */
#include "game/vehicle/Car.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/Rigidbody2D.h"

namespace velmora {

void Car::Fields(engine::FieldTable<Car>& t) {
    t.Add("center_of_mass", &Car::center_of_mass).Add("moment_of_inertia_ratio", &Car::moment_of_inertia_ratio);
}

// A ratio of 1 leaves the inertia following the body's mass.
void Car::Start() {
    auto* body = GetComponent<engine::Rigidbody2D>();
    if (!body) return;
    if (engine::GameObject* marker = center_of_mass.Get()) body->SetCenterOfMass(marker->transform().localPosition().xy());
    // Scales the inertia the body has now, so running it twice would scale twice: 2 at ratio 1.5
    // becomes 3. Zero and negative ratios are ignored.
    if (moment_of_inertia_ratio != 1 && moment_of_inertia_ratio > 0)
        body->SetInertia(body->inertia() * moment_of_inertia_ratio);
}

}  // namespace velmora
