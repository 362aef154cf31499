#pragma once
// What the drive set-up and restart need of the endless mode's generators, which live on the floor above:
// each generator implements the interface of its kind, and StartRally finds them in the scene by it.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "game/vehicle/EndlessRunParts.h"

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

// Every active and enabled component of the loaded scenes that implements I (with includeInactive, also
// those switched off: a hidden countdown is still reset).
template <class I> std::vector<I*> FindAllImplementing(bool includeInactive = false) {
    std::vector<I*> found;
    engine::Engine::Current().VisitAll(includeInactive, [&](const engine::GameObject& object) {
        for (const auto& component : object.Components())
            if (auto* wanted = dynamic_cast<I*>(component.get()); wanted && (includeInactive || component->isActiveAndEnabled()))
                found.push_back(wanted);
        return true;
    });
    return found;
}

}  // namespace velmora
