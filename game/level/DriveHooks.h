#pragma once
// What the drive set-up and restart need of the endless mode's generators, which live on the floor above:
// each generator implements the interface of its kind, and StartRally finds them in the scene by it.
#include "game/drawing/DrawLimitCollaborators.h"
#include "game/vehicle/EndlessRunParts.h"
#include "game/vehicle/ReviveHooks.h"

#include <vector>

namespace velmora {

struct RockSettings {
    float frequency = 0;  // seconds between two rocks
    int minRockCount = 0, maxRockCount = 0;
    float rockSize = 1;
};

// The car clears the rocks on a revive through IRockSource (its floor); the restart and the difficulty here.
class IRockGenerator : public IRockSource {
public:
    virtual RockSettings GetRockSettings() const = 0;
    virtual void SetRockSettings(const RockSettings& settings) = 0;
};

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

// The distance counter and the two countdowns, back to zero.
class IDistanceReadout {
public:
    virtual ~IDistanceReadout() = default;
    virtual void ResetDistance() = 0;
};

class ITerrainRestart {
public:
    virtual ~ITerrainRestart() = default;
    virtual void RestartTerrain() = 0;
};

}  // namespace velmora
