#include "game/dev/AutoplaySession.h"

#include "engine/core/Engine.h"
#include "engine/json/EnumNames.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GameManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/ScoreData.h"
#include "game/startup/InitializeGame.h"
#include "game/garage/CarManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/dev/Autoplayer.h"
#include "game/economy/InventoryManager.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarFlipController.h"

#include <fmt/format.h>

#include <limits>

namespace velmora {
namespace {

bool StartUpDone() {
    auto* init = engine::Engine::Current().FindObjectOfType<InitializeGame>(true);
    return init && init->isReady;
}

CarController* PreparedCar() {
    engine::GameObject* tagged = engine::Engine::Current().FindWithTag(VelmoraConstants::TAG_CAR);
    auto* car = tagged ? tagged->GetComponent<CarController>() : nullptr;
    return car && car->IsPrepared() ? car : nullptr;
}

}  // namespace

std::string AutoplayReport::Summary() const {
    std::string mapLine = map.empty() ? "" : fmt::format("map: {}\n", map);
    std::string bestLine = map.empty() ? "" : fmt::format("best: {}\n", int(best));
    return fmt::format("{}distance: {}\n{}coins: {}\nflips: {}\nfuel: {}\nending: {}\n", mapLine, int(distance), bestLine,
                       coins, flips, fuel, ending);
}

AutoplaySession* AutoplaySession::Begin() {
    engine::GameObject* holder = engine::GameObject::Create("AutoplaySession");
    engine::DontDestroyOnLoad(holder);
    return holder->AddComponent<AutoplaySession>();
}

engine::Routine AutoplaySession::Run() {
    if (openGameScene) {
        co_await engine::Wait::Until(StartUpDone);
        SelectNamedCar();
        SelectEndlessMap();
        GameManager::LoadScene(VelmoraConstants::SCENE_GAME);
    }
    co_await engine::Wait::Until([] { return PreparedCar() != nullptr; });
    car = PreparedCar();
    engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>()->car = car;
    engine::GameObject* finish = engine::Engine::Current().Find(kFinishName);
    float finishX = finish ? finish->transform().position().x : std::numeric_limits<float>::infinity();
    report.ending = "driving";
    while (CarController* c = car.Get()) {
        Observe(*c, finishX);
        if (report.ending != "driving") break;
        co_await engine::Wait::NextFrame();
    }
    if (auto score = DataManager::Instance()->GetData<ScoreData>()) report.best = score->GetScoreData(GameManager::Instance()->mapType).maxDistance;
    engine::Engine::Current().Quit();
}

void AutoplaySession::SelectNamedCar() const {
    if (carName.empty()) return;
    CarManager* cars = CarManager::Instance();
    for (const CarInfo& info : cars->carList)
        if (info.PrefabName == carName) return cars->SelectCar(ActiveCarInfo{.activeCarId = info.Id});
    engine::Log::Error("Autoplay: no offered car is named '{}'; the selected car drives", carName);
}

// Selecting the map as the map screen does: the map's gravity holds for the drive.
void AutoplaySession::SelectEndlessMap() {
    if (endlessMap.empty()) return;
    std::optional<MapType> map = engine::EnumFromName<MapType>(endlessMap);
    if (!map) return engine::Log::Error("Autoplay: there is no map named '{}'; the stored map is driven", endlessMap);
    GameManager* game = GameManager::Instance();
    game->SelectMap(*map);
    if (const MapInfo* info = game->GetMapInfo(*map)) engine::PhysicsWorld::Get().SetGravity({0, -info->gravity});
    report.map = endlessMap;
}

void AutoplaySession::Observe(CarController& c, float finishX) {
    report.distance = c.ScoreDistance();
    report.coins = c.GetCollectedCoins();
    if (!flips) flips = c.GetComponent<CarFlipController>();
    if (CarFlipController* counter = flips.Get()) report.flips = counter->GetFlipCount();
    if (InventoryManager::IsManagerActive()) report.fuel = InventoryManager::Instance()->GetInventoryItem(InventoryItemType::Fuel);
    sawDriving = sawDriving || c.isActive;  // before, the start's countdown may hold it
    if (c.transform().position().x >= finishX) report.ending = "finished";
    else if (sawDriving && !c.isActive) report.ending = report.fuel <= 0 ? "out of fuel" : "crashed";
}

}  // namespace velmora
