#include "game/level/StartRally.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/json/EnumNames.h"
#include "engine/json/FieldTable.h"
#include "engine/render/ParallaxLayer.h"
#include "game/core/GameManager.h"
#include "game/core/Utilities.h"
#include "game/core/logging/LogManager.h"
#include "game/garage/CarManager.h"
#include "game/core/settings/LevelInfo.h"
#include "game/drawing/LineDrawController.h"
#include "game/platform/Platform.h"
#include "game/vehicle/CarController.h"
#include "game/camera/FollowTarget.h"
#include "game/core/logging/VelmoraLogConstants.h"

namespace velmora {
namespace {

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

void StartRally::Fields(engine::FieldTable<StartRally>& t) {
    t.Add("startPositions", &StartRally::startPositions)
        .Add("lineDrawController", &StartRally::lineDrawController)
        .Add("cameraFollow", &StartRally::cameraFollow);
}

void StartRally::Awake() {
    LogLevelStart();
    const CarInfo* selected = CarManager::IsManagerActive() ? CarManager::Instance()->GetSelectedCar() : nullptr;
    if (!selected) return engine::Log::Error("StartRally: there is no selected car to drive");
    carInfo = *selected;
    CreateCar(carInfo);
    engine::Random::InitState(Extensions::TickSeed(Platform::Info().Now()));
    if (GameManager::IsManagerActive()) GameManager::Instance()->ClearUsedBoosters();
}

void StartRally::Start() {
    if (!lineDrawController) lineDrawController = LineDrawController::Find();
    if (LineDrawController* lines = lineDrawController.Get()) lines->ResetLineDrawController();
}

void StartRally::CreateCar(const CarInfo& car) {
    engine::GameObject* made = engine::Instantiate("Prefabs/Cars/" + car.PrefabName);
    if (!made) return engine::Log::Error("StartRally: the car '{}' has no template 'Prefabs/Cars/{}'", car.Name, car.PrefabName);
    MapType map = GameManager::IsManagerActive() ? GameManager::Instance()->mapType : MapType::Endless;
    if (size_t(map) < startPositions.size()) made->transform().SetPosition(startPositions[size_t(map)]);
    else engine::Log::Error("StartRally: no start position for the map {}", int(map));
    carController = made->GetComponent<CarController>();
    if (CarController* controller = carController.Get()) controller->carInfo = car;
    else engine::Log::Error("StartRally: the template 'Prefabs/Cars/{}' has no CarController", car.PrefabName);
    for (engine::ParallaxLayer* layer : engine::Engine::Current().FindObjectsOfType<engine::ParallaxLayer>())
        layer->SetTarget(made);
    if (FollowTarget* follow = cameraFollow.Get()) follow->target = made;
}

std::string StartRally::LevelStartEventName() {
    const GameManager* manager = GameManager::IsManagerActive() ? GameManager::Instance() : nullptr;
    std::string name;
    if (manager && manager->selectedLevel)
        name = VelmoraLogConstants::EVENT_LEVEL_PREFIX + std::to_string(manager->selectedLevel->levelId);
    else name = std::string(engine::EnumToName(manager ? manager->mapType : MapType::Endless).value_or(""));
    ReplaceAll(name, VelmoraLogConstants::EVENT_LEVEL_PREFIX, "");
    return VelmoraLogConstants::EVENT_LEVEL_STARTED_PREFIX + name;
}

void StartRally::LogLevelStart() { LogManager::LogCustom(LevelStartEventName()); }

}  // namespace velmora
