#include "game/platform/PlatformComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "game/platform/ads/HouseAdCard.h"

namespace velmora {

void RegisterPlatformComponents() { engine::ComponentTypes::Register<HouseAdCard>("HouseAdCard"); }

}  // namespace velmora
