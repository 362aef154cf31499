/*
 * Builds the gates of an endless run one after another and drops fuel, coins and blades between
 * them. StartGenerator copies the settings, seeds the random numbers and lays the first gates;
 * TopUp then keeps enough of them alive. GenerateObstacle is the step both share, and it carries
 * prevObstaclePos and lastObstacleIndex forward so that each gate continues from the one before.
 * Gates come from a pool and return to it through DestroyObstacle or DestroyAllObstacles.
 */
#include "game/endless/ObstacleGenerator.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/json/FieldTable.h"
#include "engine/pool/Pools.h"
#include "game/core/DriveSeed.h"
#include "game/core/GameManager.h"
#include "game/core/settings/GameLayers.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/endless/CoinGenerator.h"
#include "game/endless/DangerousItemGenerator.h"
#include "game/endless/FuelGenerator.h"
#include "game/endless/ObstacleController.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr uint32_t kObstacleSeedPart = 1;

}  // namespace

void ObstacleGenerator::Fields(engine::FieldTable<ObstacleGenerator>& t) {
    t.Add("dangerousItemGenerator", &ObstacleGenerator::dangerousItemGenerator)
        .Add("coinGenerator", &ObstacleGenerator::coinGenerator)
        .Add("defaultDifficulty", &ObstacleGenerator::defaultDifficulty)
        .Add("obstacleCount", &ObstacleGenerator::obstacleCount)
        .Add("minObstacleCount", &ObstacleGenerator::minObstacleCount);
}

// The gaps between fuel gates grow by one each time: 5, 11, 18, 26, 35 and so on, up to
// kFuelGateCount entries.
std::vector<int> ObstacleGenerator::BuildFuelList() {
    std::vector<int> list{5};
    for (int step = 6; int(list.size()) < kFuelGateCount; ++step) list.push_back(list.back() + step);
    return list;
}

engine::Routine ObstacleGenerator::StartGenerator() {
    co_await engine::Wait::EndOfFrame();
    // The settings are read through the manager, so nothing can be copied before it is active.
    co_await GameManager::WaitForActivation();
    const FirebaseSettings& settings = GameManager::Instance()->firebaseSettings;
    animatedObstacleList = settings.AnimatedObstacleList;
    difficultyLevelDict = settings.DifficultyLevels;
    // Seeding comes before the first gate, because heights, pickups and blades draw from the same
    // random sequence; an added or moved draw changes everything placed after it.
    engine::Random::InitState(DriveSeed::For(kObstacleSeedPart));
    fuelList = BuildFuelList();
    difficultyLevels.clear();
    for (const auto& [key, difficulty] : difficultyLevelDict) difficultyLevels.push_back(key);  // a map is sorted
    FindGenerators();
    // Numbering starts at 1 and stops before obstacleCount, so a count of 10 lays gates 1 to 9,
    // one per frame to spread the work.
    for (int i = 1; i < obstacleCount; ++i) {
        GenerateObstacle(i);
        co_await engine::Wait::EndOfFrame();
    }
    // The top-up starts only after the first gates are laid, so the two loops do not both add
    // gates.
    StopRoutine(periodicCoroutine);
    periodicCoroutine = StartRoutine(TopUp());
}

engine::Routine ObstacleGenerator::TopUp() {
    co_await engine::Wait::Seconds(3);
    while (true) {
        co_await engine::Wait::Seconds(2);
        // The shortfall is counted once a round: with a minimum of 8 and 6 gates alive, two are
        // added. A surplus gives a negative number and the loop does not run.
        int missing = minObstacleCount - LiveObstacleCount();
        for (int i = 0; i < missing; ++i) {
            // GenerateObstacle moves lastObstacleIndex on, so each pass gets the next gate number.
            GenerateObstacle(lastObstacleIndex);
            co_await engine::Wait::EndOfFrame();
        }
    }
}

int ObstacleGenerator::LiveObstacleCount() {
    // Gates destroyed elsewhere leave empty references behind, which must not count as live.
    std::erase_if(obstacleList, [](const engine::Ref<engine::GameObject>& gate) { return !gate; });
    return int(obstacleList.size());
}

void ObstacleGenerator::FindGenerators() {
    engine::Engine& e = engine::Engine::Current();
    // A generator set in the scene is kept; only a missing one is searched for.
    if (!coinGenerator) coinGenerator = e.FindObjectOfType<CoinGenerator>();
    if (!dangerousItemGenerator) dangerousItemGenerator = e.FindObjectOfType<DangerousItemGenerator>();
}

void ObstacleGenerator::GenerateObstacle(int obstacleIndex) {
    engine::GameObject* gate = engine::Pools::Get().Spawn(VelmoraConstants::POOL_OBSTACLE, &transform());
    auto* controller = gate ? gate->GetComponent<ObstacleController>() : nullptr;
    if (!controller) {
        // An object without a controller goes straight back to the pool, and neither the index nor
        // the previous position changes.
        if (gate) engine::Pools::Get().Despawn(gate);
        return engine::Log::Error("ObstacleGenerator: the pool '{}' gives no gate", VelmoraConstants::POOL_OBSTACLE);
    }
    gate->layer = GameLayers::Obstacle;
    Difficulty d = GetDifficulty(obstacleIndex);
    // The first gate stays at its normal height; for later ones a PositionY of 3 gives a shift
    // between -3 and 3.
    float shift = obstacleIndex == 1 ? 0 : engine::Random::Range(-d.PositionY, d.PositionY);
    controller->SetParameters(d, shift, prevObstaclePos, obstacleIndex);
    controller->generator = this;
    // Gates move from number 21 on, and earlier ones only if the settings list them. This has to
    // be set before RefreshInfo, which decides there whether to start the movement.
    controller->isAnimated = obstacleIndex > 20 || std::count(animatedObstacleList.begin(), animatedObstacleList.end(), obstacleIndex) > 0;
    controller->RefreshInfo();
    obstacleList.emplace_back(gate);
    lastObstacleIndex = obstacleIndex + 1;
    // Read after RefreshInfo, which is what puts the gate in its place.
    engine::Vector3 end = gate->transform().position();
    if (obstacleIndex > 0) GeneratePickups(obstacleIndex, prevObstaclePos, end);
    // This comes last, since the pickups above still need the previous gate's position as the
    // start of their stretch.
    prevObstaclePos = end;
}

// Fuel takes precedence over coins: gate 18 is even but is a fuel gate, so it gets no coins, while
// gate 6 does. An odd gate that is not on the fuel list, such as 7, gets neither. Blades are
// decided separately and may join any of these from gate 6 on.
void ObstacleGenerator::GeneratePickups(int obstacleIndex, engine::Vector3 start, engine::Vector3 end) {
    if (std::count(fuelList.begin(), fuelList.end(), obstacleIndex) > 0) {
        engine::GameObject* pack = engine::Instantiate(VelmoraPrefabConstants::PREFAB_FUEL_GENERATOR);
        if (auto* fuel = pack ? pack->GetComponent<FuelGenerator>() : nullptr) fuel->GenerateFuelPack(start, end, kFuelPackValue);
    } else if (obstacleIndex % 2 == 0) {
        if (CoinGenerator* coins = coinGenerator.Get()) coins->GenerateCoinPack(start, end, engine::Random::Range(4, 10));
    }
    if (obstacleIndex > 5 && engine::Random::Range(0, 2) == 1) {
        // The number rises even if there is no blade generator to receive it.
        ++dangerousItemIndex;
        if (DangerousItemGenerator* blades = dangerousItemGenerator.Get())
            blades->GenerateDangerousItem(start, end, dangerousItemIndex);
    }
}

// A level equal to a key still takes the key before it: key k's difficulty applies from gate k + 1 on.
Difficulty ObstacleGenerator::GetDifficulty(int level) const {
    if (difficultyLevels.empty()) return defaultDifficulty;
    int key = difficultyLevels.back();
    for (size_t j = 1; j < difficultyLevels.size(); ++j)
        if (difficultyLevels[j] >= level) {
            key = difficultyLevels[j - 1];
            break;
        }
    auto found = difficultyLevelDict.find(key);
    return found == difficultyLevelDict.end() ? defaultDifficulty : found->second;
}

// What was dropped before a gate the camera has left behind goes with it, so a long run keeps a bounded
// number of pickups and blades alive.
void ObstacleGenerator::DestroyObstacle(engine::GameObject* obstacle) {
    // Dead references are dropped along with the given gate, and a null gate does only this
    // clearing.
    std::erase_if(obstacleList, [&](const engine::Ref<engine::GameObject>& gate) { return !gate || gate.Get() == obstacle; });
    if (!obstacle) return;
    // The position is taken while the gate still stands on the road, before it goes back to the
    // pool.
    float passed = obstacle->transform().position().x;
    if (CoinGenerator* coins = coinGenerator.Get()) coins->ReleasePassed(passed);
    if (DangerousItemGenerator* blades = dangerousItemGenerator.Get()) blades->ReleasePassed(passed);
    if (auto* controller = obstacle->GetComponent<ObstacleController>()) controller->PrepareForPool();
    engine::Pools::Get().Despawn(obstacle);
}

void ObstacleGenerator::DestroyAllObstacles() {
    for (const engine::Ref<engine::GameObject>& gate : obstacleList)
        if (engine::GameObject* g = gate.Get()) {
            // The movement and the distance watch must end before the gate is pooled, or the watch
            // could return it a second time.
            if (auto* controller = g->GetComponent<ObstacleController>()) controller->PrepareForPool();
            engine::Pools::Get().Despawn(g);
        }
    obstacleList.clear();
    if (CoinGenerator* coins = coinGenerator.Get()) coins->ResetCoinGenerator();
    if (DangerousItemGenerator* blades = dangerousItemGenerator.Get()) blades->ResetDangerousItemGenertor();
}

// Takes the run back to its first gate, but does nothing while the object is inactive. The top-up
// stops first so that it adds no gates during the clearing, and StartGenerator fills the emptied
// lists and starts it again.
void ObstacleGenerator::ResetObstacleGenerator() {
    if (!gameObject()->activeInHierarchy()) return;
    StopRoutine(periodicCoroutine);
    DestroyAllObstacles();
    fuelList.clear();
    difficultyLevels.clear();
    lastObstacleIndex = 0;
    dangerousItemIndex = 0;
    // Without this the new first gate would be placed after the last one of the old run.
    prevObstaclePos = {};
    StartRoutine(StartGenerator());
}

}  // namespace velmora
