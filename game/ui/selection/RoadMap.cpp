/*
 * Starts a level from the road map and clears the map's pooled objects. StartLevel makes all its
 * checks first, so a refusal leaves the selected level, the gravity and the pools as they were.
 */
#include "game/ui/selection/RoadMap.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/Pools.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationConstants.h"
#include "game/core/settings/LevelInfo.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/core/tweens/TweenHelper.h"
#include "game/level/LevelManager.h"

#include <string>

namespace velmora::RoadMap {

void ReturnPooledObjects() {
    engine::Pools::Get().DespawnAll(LEVEL_POOL);
    engine::Pools::Get().DespawnAll(STEP_POOL);
}

bool StartLevel(int levelId) {
    LevelManager* levels = LevelManager::Instance();
    // Levels already passed can be played again; only those beyond the current one are refused,
    // without a message.
    if (levelId > levels->GetCurrentLevel()) return false;
    LevelInfo* level = levels->GetLevelInfo(levelId);
    // Both the entry and the terrain are needed: level 7 must have Prefabs/Terrain/Level7.
    if (!level || !engine::Resources::Locate("Prefabs/Terrain/Level" + std::to_string(levelId), engine::Prefab::Extensions())) {
        TweenHelper::CreateTween(VelmoraLocalizationConstants::UI_TWEEN_LEVEL_COMING_SOON, TweenHelper::CENTER);
        return false;
    }
    GameManager* game = GameManager::Instance();
    game->SelectLevel(*level);
    if (const MapInfo* map = game->GetMapInfo(level->mapType)) engine::PhysicsWorld::Get().SetGravity({0, -map->gravity});
    // Buttons and steps go back to their pools before the load replaces the scene they hang in.
    ReturnPooledObjects();
    GameManager::LoadScene(VelmoraConstants::SCENE_GAME);
    return true;
}

}  // namespace velmora::RoadMap
