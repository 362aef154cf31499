#include "game/platform/PlatformComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "game/platform/ads/HouseAdCard.h"
#include "game/platform/share/ShareToast.h"

namespace velmora {

void RegisterPlatformComponents() {
    engine::ComponentTypes::Register<HouseAdCard>("HouseAdCard");
    engine::ComponentTypes::Register<ShareToast>("ShareToast");
}

}  // namespace velmora
