/*
 * Ties each component class to the name that documents use for it. This must run before a document
 * naming one of them is loaded.
 */
#include "game/platform/PlatformComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "game/platform/ConsentFormCard.h"
#include "game/platform/ads/HouseAdCard.h"
#include "game/platform/share/ShareToast.h"

namespace velmora {

void RegisterPlatformComponents() {
    engine::ComponentTypes::Register<HouseAdCard>("HouseAdCard");
    engine::ComponentTypes::Register<ShareToast>("ShareToast");
    engine::ComponentTypes::Register<ConsentFormCard>("ConsentFormCard");
}

}  // namespace velmora
