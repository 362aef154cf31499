/*
 * Writes a log line naming the free shop pop-up and opens nothing, so callers simply carry on.
 */
#include "game/garage/FreeShop.h"

#include "engine/core/Log.h"
#include "game/core/settings/VelmoraPrefabConstants.h"

namespace velmora {

void OpenFreeShopPopUp() {
    engine::Log::Info("Not enough coins; the free shop '{}' is not in the game yet", VelmoraPrefabConstants::POPUP_FREE_SHOP);
}

}  // namespace velmora
