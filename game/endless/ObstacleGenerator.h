#pragma once
// Keeps a stream of gates ahead of the car in an endless run: their opening, height and spacing come from
// the settings' difficulty levels by gate number, and between two gates it drops a coin pack, a fuel pack
// or a blade. At start it makes the first gates one a frame, then tops the stream up every 2 seconds.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/settings/Difficulty.h"
#include "game/level/DriveHooks.h"

#include <map>
#include <vector>

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class CoinGenerator;
class DangerousItemGenerator;

class ObstacleGenerator : public engine::Component, public IObstacleGenerator {
public:
    static constexpr int kFuelGateCount = 50;
    static constexpr int kFuelPackValue = 100;

    engine::Ref<DangerousItemGenerator> dangerousItemGenerator;  // none: found in the scene
    engine::Ref<CoinGenerator> coinGenerator;                    // none: found in the scene
    Difficulty defaultDifficulty{8, 5, 50};
    std::vector<int> animatedObstacleList;
    std::map<int, Difficulty> difficultyLevelDict;
    std::vector<int> fuelList;
    std::vector<int> difficultyLevels;
    int obstacleCount = 10;
    int minObstacleCount = 10;
    std::vector<engine::Ref<engine::GameObject>> obstacleList;
    engine::Vector3 prevObstaclePos;
    int lastObstacleIndex = 0;
    engine::RoutineHandle periodicCoroutine;
    int dangerousItemIndex = 0;

    static void Fields(engine::FieldTable<ObstacleGenerator>& t);

    void Start() override { StartRoutine(StartGenerator()); }

    void GenerateObstacle(int obstacleIndex);
    Difficulty GetDifficulty(int level) const;
    void DestroyObstacle(engine::GameObject* obstacle);
    void DestroyAllObstacles();
    void ResetObstacleGenerator() override;

    // The gate numbers followed by a fuel pack: 5, then each the previous plus 6, 7, 8, ...
    static std::vector<int> BuildFuelList();
    int LiveObstacleCount();

private:
    engine::Routine StartGenerator();
    engine::Routine TopUp();
    void GeneratePickups(int obstacleIndex, engine::Vector3 start, engine::Vector3 end);
    void FindGenerators();
};

}  // namespace velmora
