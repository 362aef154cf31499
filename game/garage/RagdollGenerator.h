#pragma once
// On every car model: builds the driver character in the seat from the parts the player wears, and
// rebuilds it whole whenever the outfit changes or the car is put back. The car reaches it as its driver.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/vehicle/CarDriver.h"

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class RagdollController;

class RagdollGenerator : public engine::Component, public ICarDriver {
public:
    engine::Ref<engine::GameObject> targetVehicle;  // the car model's root, whose body is the car body
    engine::Ref<engine::GameObject> targetPos;      // the seat the character is placed under
    engine::Ref<RagdollController> ragdoll;

    static void Fields(engine::FieldTable<RagdollGenerator>& t);
    void Start() override;

    void RegenerateCharacter() override;
    void EnableRagdoll(bool enable) override;
    void GoLimp() override;

private:
    engine::Routine BuildWhenPartsAreKnown();
};

}  // namespace velmora
