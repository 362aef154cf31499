#include "game/dev/AutoplaySession.h"

#include "engine/core/Engine.h"
#include "game/core/GameManager.h"
#include "game/startup/InitializeGame.h"
#include "game/garage/CarManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/dev/Autoplayer.h"
#include "game/economy/InventoryManager.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarFlipController.h"

#include <fmt/format.h>

#include <cmath>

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
    // A car whose pose went non-finite has no distance to report; converting it to int would be undefined.
    const std::string shown = std::isfinite(distance) ? fmt::format("{:.0f}", std::trunc(distance)) : "not a number";
    return fmt::format("distance: {}\ncoins: {}\nflips: {}\nfuel: {}\nending: {}\n", shown, coins, flips, fuel, ending);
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
    engine::Engine::Current().Quit();
}

void AutoplaySession::SelectNamedCar() const {
    if (carName.empty()) return;
    CarManager* cars = CarManager::Instance();
    for (const CarInfo& info : cars->carList)
        if (info.PrefabName == carName) return cars->SelectCar(ActiveCarInfo{.activeCarId = info.Id});
    engine::Log::Error("Autoplay: no offered car is named '{}'; the selected car drives", carName);
}

void AutoplaySession::Observe(CarController& c, float finishX) {
    report.distance = c.GetDistance();
    report.coins = c.GetCollectedCoins();
    if (!flips) flips = c.GetComponent<CarFlipController>();
    if (CarFlipController* counter = flips.Get()) report.flips = counter->GetFlipCount();
    if (InventoryManager::IsManagerActive()) report.fuel = InventoryManager::Instance()->GetInventoryItem(InventoryItemType::Fuel);
    sawDriving = sawDriving || c.isActive;  // before, the start's countdown may hold it
    if (c.transform().position().x >= finishX) report.ending = "finished";
    else if (sawDriving && !c.isActive) report.ending = report.fuel <= 0 ? "out of fuel" : "crashed";
}

}  // namespace velmora
