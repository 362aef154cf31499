/*
 * Enters the component classes of the endless run in the engine's table of component types, each
 * under a string equal to its class name. The terrain components are registered first, through
 * their own function, and the rest follow in groups: generators with the objects they spawn, the
 * map, the distance read-outs and the coin rewards.
 */
#include "game/endless/EndlessComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "game/endless/BackgroundDrift.h"
#include "game/endless/BrickGenerator.h"
#include "game/endless/CoinGenerator.h"
#include "game/endless/CoinPackController.h"
#include "game/endless/CoinRewardCountdownUI.h"
#include "game/endless/CoinRewardIndicatorUI.h"
#include "game/endless/DangerousItemGenerator.h"
#include "game/endless/DistanceUI.h"
#include "game/endless/EndlessPlatformController.h"
#include "game/endless/EndlessRoadMarkers.h"
#include "game/endless/EndlessTerrainStart.h"
#include "game/endless/FuelGenerator.h"
#include "game/endless/MapBackgroundController.h"
#include "game/endless/MaxDistanceCountdownUI.h"
#include "game/endless/ObstacleController.h"
#include "game/endless/ObstacleGenerator.h"
#include "game/endless/PhotoFinishCountdownUI.h"
#include "game/endless/RockGenerator.h"
#include "game/terrain/TerrainTypes.h"

namespace velmora {

// A new endless component needs its header included above and a line here. The string is separate
// from the class name, so renaming a class does not change the name it is registered under.
void RegisterEndlessComponents() {
    using engine::ComponentTypes;
    Hillforge2D::RegisterTerrainComponents();  // the maps' ground (registering again is harmless)

    // The run's generators and what they spawn.
    ComponentTypes::Register<ObstacleGenerator>("ObstacleGenerator");
    ComponentTypes::Register<ObstacleController>("ObstacleController");
    ComponentTypes::Register<CoinGenerator>("CoinGenerator");
    // CoinGenerator looks for this component on each pack it spawns and hands the object back when
    // it is not there.
    ComponentTypes::Register<CoinPackController>("CoinPackController");
    ComponentTypes::Register<FuelGenerator>("FuelGenerator");
    ComponentTypes::Register<DangerousItemGenerator>("DangerousItemGenerator");
    // The BrickController and ShurikenController that the generators look up on their spawned
    // objects come from game/level and are not registered by this function.
    ComponentTypes::Register<BrickGenerator>("BrickGenerator");
    ComponentTypes::Register<RockGenerator>("RockGenerator");

    // The map's ground, look and road marks.
    ComponentTypes::Register<EndlessTerrainStart>("EndlessTerrainStart");
    ComponentTypes::Register<EndlessRoadMarkers>("EndlessRoadMarkers");
    ComponentTypes::Register<MapBackgroundController>("MapBackgroundController");
    ComponentTypes::Register<EndlessPlatformController>("EndlessPlatformController");
    ComponentTypes::Register<BackgroundDrift>("BackgroundDrift");

    // The distance read-outs.
    ComponentTypes::Register<DistanceUI>("DistanceUI");
    // The base class DistanceCountdown has no entry of its own, as it only holds what its derived
    // countdowns share.
    ComponentTypes::Register<MaxDistanceCountdownUI>("MaxDistanceCountdownUI");
    ComponentTypes::Register<PhotoFinishCountdownUI>("PhotoFinishCountdownUI");

    // The distance coin rewards on the road and their counter.
    ComponentTypes::Register<CoinRewardIndicatorUI>("CoinRewardIndicatorUI");
    // The reward and its counter find each other in the scene by type: the reward searches for a
    // counter when none is set, and the counter gathers the waiting rewards at each restart.
    ComponentTypes::Register<CoinRewardCountdownUI>("CoinRewardCountdownUI");
}

}  // namespace velmora
