#pragma once
// What the revive needs of the floors above the car: the rock generators of an endless run clear the road,
// and the ready-set-go ribbon of the interface holds the car before it goes on. Each is found in the scene
// by what it implements; a scene without them revives and resumes at once.
#include <functional>

namespace velmora {

struct RockSettings {
    float frequency = 0;  // seconds between two rocks
    int minRockCount = 0, maxRockCount = 0;
    float rockSize = 1;
};

class IRockGenerator {
public:
    virtual ~IRockGenerator() = default;
    virtual RockSettings GetRockSettings() const = 0;
    virtual void SetRockSettings(const RockSettings& settings) = 0;
    virtual void DestroyAllRocks() = 0;
};

class IResumeRibbon {
public:
    virtual ~IResumeRibbon() = default;
    // Without a callback the car drives on at the end; with one, the callback resumes it.
    virtual void RestartResumeRibbon(std::function<void()> callback) = 0;
};

}  // namespace velmora
