/*
 * Calls the registration function of each game area in turn, then registers the two start-up
 * components itself, so that one call covers them all.
 */
#include "game/startup/GameComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "game/camera/CameraComponents.h"
#include "game/core/CoreComponents.h"
#include "game/drawing/DrawingComponents.h"
#include "game/economy/EconomyComponents.h"
#include "game/endless/EndlessComponents.h"
#include "game/garage/GarageComponents.h"
#include "game/level/LevelComponents.h"
#include "game/platform/PlatformComponents.h"
#include "game/services/ServiceComponents.h"
#include "game/startup/InitializeGame.h"
#include "game/startup/LoadingUI.h"
#include "game/ui/UIComponents.h"
#include "game/vehicle/VehicleComponents.h"

namespace velmora {

void RegisterGameComponents() {
    RegisterPlatformComponents();
    RegisterCoreComponents();
    RegisterCameraComponents();
    RegisterDrawingComponents();
    RegisterEconomyComponents();
    RegisterServiceComponents();
    RegisterVehicleComponents();
    RegisterGarageComponents();
    RegisterLevelComponents();
    RegisterEndlessComponents();
    RegisterUIComponents();
    // The string is the type name that documents use and is separate from the class name. Renaming
    // the class leaves the documents valid; changing the string means changing them too.
    engine::ComponentTypes::Register<InitializeGame>("InitializeGame");
    engine::ComponentTypes::Register<LoadingUI>("LoadingUI");
}

}  // namespace velmora
