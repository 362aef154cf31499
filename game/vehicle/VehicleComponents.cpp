/*
 * Ties the vehicle components to the type names by which prefab and scene documents ask for them.
 * A document's "type" entry is looked up by that name, so a component left out of this list cannot
 * be created from a document.
 */
#include "game/vehicle/VehicleComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "game/vehicle/AntiRollBar.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarFlipController.h"
#include "game/vehicle/CarFuelController.h"
#include "game/vehicle/CarMagnetController.h"
#include "game/vehicle/ContactTrigger.h"
#include "game/vehicle/ExhaustController.h"
#include "game/vehicle/TankWheelController.h"
#include "game/vehicle/Wheel.h"
#include "game/vehicle/WheelMount.h"

namespace velmora {

// Run this before loading any document that uses these names. The strings belong to the document
// format: changing one breaks the documents that hold the old name, though the code still
// compiles.
void RegisterVehicleComponents() {
    engine::ComponentTypes::Register<CarController>("CarController");
    engine::ComponentTypes::Register<CarFuelController>("CarFuelController");
    engine::ComponentTypes::Register<CarFlipController>("CarFlipController");
    engine::ComponentTypes::Register<CarMagnetController>("CarMagnetController");
    engine::ComponentTypes::Register<AntiRollBar>("AntiRollBar");
    engine::ComponentTypes::Register<ExhaustController>("ExhaustController");
    engine::ComponentTypes::Register<TankWheelController>("TankWheelController");
    engine::ComponentTypes::Register<Car>("Car");
    engine::ComponentTypes::Register<Wheel>("Wheel");
    engine::ComponentTypes::Register<ContactTrigger>("ContactTrigger");
    engine::ComponentTypes::Register<WheelMount>("WheelMount");
}

}  // namespace velmora
