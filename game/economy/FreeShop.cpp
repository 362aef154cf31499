/*
 * Asks the pop-up manager for the free shop and keeps no handle to it.
 */
#include "game/economy/FreeShop.h"

#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"

namespace velmora {

void OpenFreeShopPopUp() { PopUpManager::Instance()->CreatePopUp(VelmoraPrefabConstants::POPUP_FREE_SHOP); }

}  // namespace velmora
