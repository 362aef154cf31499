#pragma once
// What the drive set-up and restart need of the endless mode's generators, which live on the floor above:
// each generator implements the interface of its kind, and StartRally finds them in the scene by it.
#include "game/drawing/DrawLimitCollaborators.h"
#include "game/vehicle/ReviveHooks.h"

namespace velmora {

class IBrickGenerator {
public:
    virtual ~IBrickGenerator() = default;
    virtual void DestroyAllBricks() = 0;
};

class IObstacleGenerator {
public:
    virtual ~IObstacleGenerator() = default;
    virtual void ResetObstacleGenerator() = 0;
};

class ITerrainRestart {
public:
    virtual ~ITerrainRestart() = default;
    virtual void RestartTerrain() = 0;
};

}  // namespace velmora
