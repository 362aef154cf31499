/*
 * Builds the magnet's trigger circle on a child object of the car and switches it through its
 * collider alone. Init runs from both Start and EnableMagnet, so whichever comes first makes the
 * field and later calls find it there.
 */
#include "game/vehicle/CarMagnetController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/core/settings/VelmoraConstants.h"

namespace velmora {

void CarMagnetController::Fields(engine::FieldTable<CarMagnetController>& t) {
    t.Add("magnetCollider", &CarMagnetController::magnetCollider);
}

// Made switched off: only the booster switches it on, and a car waiting to start must not pull coins.
void CarMagnetController::Init() {
    if (magnetCollider) return;
    engine::GameObject* magnet = engine::GameObject::Create(kObjectName);
    magnet->tag = VelmoraConstants::TAG_MAGNET;
    magnet->layer = engine::Layers::NameToLayer(VelmoraConstants::LAYER_MAGNET);
    // A negative result is no usable layer index, so layer 0 takes its place.
    if (magnet->layer < 0) magnet->layer = 0;
    magnet->transform().SetParent(&transform(), false);
    magnet->transform().SetLocalPosition({0, 0, 0});
    magnet->transform().SetLocalScale({1, 1, 1});
    auto* circle = magnet->AddComponent<engine::CircleCollider2D>();
    circle->SetIsTrigger(true);
    circle->SetRadius(kRadius);
    circle->SetEnabled(false);
    magnetCollider = circle;
}

void CarMagnetController::EnableMagnet(bool enable) {
    Init();
    if (engine::CircleCollider2D* circle = magnetCollider.Get()) circle->SetEnabled(enable);
}

bool CarMagnetController::IsMagnetOn() const {
    // A field not yet made leaves the reference empty and counts as off.
    engine::CircleCollider2D* circle = magnetCollider.Get();
    return circle && circle->enabled();
}

}  // namespace velmora
