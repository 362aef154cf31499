/*
 * Resets the parts of an endless run in place by looking each type up in the scene and calling its
 * own reset. It keeps no state, so objects are found afresh at each call. Readouts and generators
 * are separate steps that the caller starts.
 */
#include "game/endless/EndlessRestart.h"

#include "engine/core/Engine.h"
#include "game/endless/BrickGenerator.h"
#include "game/endless/DistanceUI.h"
#include "game/endless/EndlessTerrainStart.h"
#include "game/endless/MaxDistanceCountdownUI.h"
#include "game/endless/ObstacleGenerator.h"
#include "game/endless/PhotoFinishCountdownUI.h"
#include "game/endless/RockGenerator.h"
#include "game/terrain/generator/Hillforge.h"

namespace velmora {

void EndlessRestart::ResetReadouts() {
    engine::Engine& e = engine::Engine::Current();
    for (DistanceUI* counter : e.FindObjectsOfType<DistanceUI>()) counter->ResetDistance();
    // A countdown without a target hides itself, so both countdown searches pass true where the
    // distance counter's does not.
    for (MaxDistanceCountdownUI* best : e.FindObjectsOfType<MaxDistanceCountdownUI>(true)) best->ResetDistance();
    for (PhotoFinishCountdownUI* photo : e.FindObjectsOfType<PhotoFinishCountdownUI>(true)) photo->ResetDistance();
}

// Platforms stay where they are: a restart does not move them.
void EndlessRestart::ResetGenerators() {
    engine::Engine& e = engine::Engine::Current();
    for (ObstacleGenerator* gates : e.FindObjectsOfType<ObstacleGenerator>()) gates->ResetObstacles();
    for (RockGenerator* rocks : e.FindObjectsOfType<RockGenerator>()) rocks->DestroyAllRocks();
    for (BrickGenerator* bricks : e.FindObjectsOfType<BrickGenerator>()) bricks->DestroyAllBricks();
    for (Hillforge2D::Hillforge* terrain : e.FindObjectsOfType<Hillforge2D::Hillforge>()) terrain->RestartTerrain();
    // This comes after the terrain's restart, since PlaceStart reads the height from the blocks
    // that are live at that moment.
    for (EndlessTerrainStart* start : e.FindObjectsOfType<EndlessTerrainStart>()) start->PlaceStart();
}

}  // namespace velmora
