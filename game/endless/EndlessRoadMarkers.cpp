/*
 * Puts the photo-finish flag and the coin rewards along the road once the game manager is ready.
 * Start launches one routine that waits for the manager, then reads the map and the settings and
 * places everything in a single pass. Both kinds of marker measure from startX.
 */
#include "game/endless/EndlessRoadMarkers.h"

#include "engine/assets/AssetFields.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "game/core/GameManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/endless/CoinRewardIndicatorUI.h"

namespace velmora {

void EndlessRoadMarkers::Fields(engine::FieldTable<EndlessRoadMarkers>& t) {
    t.Add("photoFinishFlag", &EndlessRoadMarkers::photoFinishFlag).Add("startX", &EndlessRoadMarkers::startX);
}

engine::Routine EndlessRoadMarkers::Place() {
    co_await GameManager::WaitForActivation();
    GameManager* game = GameManager::Instance();
    const MapInfo* map = game->GetMapInfo(game->mapType);
    // A map without information or an unset prefab leaves the flag out, and a flag already
    // standing is not made twice.
    if (map && photoFinishFlag && !flag) {
        flag = engine::Instantiate(*photoFinishFlag, &transform());
        // With startX 10 and a photoFinishDistance of 500 the flag stands at x 510.
        if (engine::GameObject* f = flag.Get()) f->transform().SetPosition({startX + map->photoFinishDistance, 0, 1});
    }
    for (const CoinReward& reward : game->firebaseSettings.CoinRewardList) {
        engine::GameObject* place = engine::GameObject::Create(kRewardPlacePrefix + std::to_string(reward.Id));
        place->transform().SetParent(&transform(), false);
        place->transform().SetPosition({startX + float(reward.Distance), 0, 0});
        engine::GameObject* made = engine::Instantiate(VelmoraPrefabConstants::PREFAB_COINREWARD_INDICATOR, &place->transform());
        // The id is what ties an indicator to its reward.
        if (auto* indicator = made ? made->GetComponent<CoinRewardIndicatorUI>() : nullptr) indicator->coinRewardId = reward.Id;
    }
}

}  // namespace velmora
