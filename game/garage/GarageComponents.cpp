#include "game/garage/GarageComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "game/garage/CarManager.h"
#include "game/garage/CharacterManager.h"

namespace velmora {

void RegisterGarageComponents() {
    engine::ComponentTypes::Register<CarManager>("CarManager");
    engine::ComponentTypes::Register<CharacterManager>("CharacterManager");
}

}  // namespace velmora
