#pragma once
// What the car and the drive set-up need of the endless run's parts that sit above them: the distance counter it reads as the
// score, the low-fuel warning it switches off, the rock generators it clears on a revive, and whoever
// takes the result of a finished run (the game-over pop-up, the achievements). Each implements its
// interface; the car finds them in the scene, and does without those that are absent.
#include <string>

namespace velmora {

class IDistanceCounter {
public:
    virtual ~IDistanceCounter() = default;
    virtual float Distance() const = 0;  // the farthest the car has got in this drive
};

class ILowFuelWarning {
public:
    virtual ~ILowFuelWarning() = default;
    virtual void ActivateEffect(bool activate) = 0;
};

class IRockSource {
public:
    virtual ~IRockSource() = default;
    virtual void DestroyAllRocks() = 0;
};

struct EndlessRunResult {
    int coins = 0;
    int distance = 0;  // whole metres
    bool isHighScore = false;
    int drawDistance = 0;  // whole metres of road drawn
    std::string carName;   // the car's PrefabName
};

class IEndlessRunListener {
public:
    virtual ~IEndlessRunListener() = default;
    virtual void EndlessRunEnded(const EndlessRunResult& result) = 0;
};


}  // namespace velmora
