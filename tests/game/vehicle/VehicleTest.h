#pragma once
// A fresh engine set up for driving: the repository's resources, the game's layers and components, a ready
// game manager (settings read) and an inventory with its two items, and helpers to lay ground and make cars.
#include "engine/app/EngineComponents.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ImageCodec.h"
#include "game/startup/GameComponents.h"
#include "game/core/GameManager.h"
#include "game/core/settings/GameLayers.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/economy/InventoryManager.h"
#include "game/vehicle/CarController.h"
#include "tests/support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

namespace vehicle_test {

using namespace velmora;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class VehicleTest : public velmora_test::EngineTest {
protected:
    VehicleTest() {
        engine::Prefs::Open(dataDir.path());
        engine::ImageCodec::Install(std::make_shared<engine::BlankImageCodec>());  // sizes, not pixels
        engine::RegisterEngineComponents();
        RegisterGameComponents();
        engine::Resources::SetRoot(ResourceDir());
        Restart();
    }
    // What a fresh engine needs (the constructor's, or one a test makes): layers, settings, inventory.
    void Restart() {
        engine->dataDirectory = dataDir.path();
        DefineGameLayers();
        InventoryManager* inventory = InventoryManager::Instance();
        inventory->AddInventoryItem(InventoryItem(InventoryItemType::Coin, VelmoraConstants::COIN_MAX));
        inventory->AddInventoryItem(InventoryItem(InventoryItemType::Fuel, VelmoraConstants::FUEL_MAX));
        GameManager::Instance();
        StepUntil([] { return GameManager::Instance()->IsReady() && InventoryManager::Instance()->IsReady(); }, 1);
    }
    ~VehicleTest() override {
        engine.reset();
        engine::Prefs::Close();
        engine::ImageCodec::Install(nullptr);
    }

    static int Fuel() { return InventoryManager::Instance()->GetInventoryItem(InventoryItemType::Fuel); }
    static int Coins() { return InventoryManager::Instance()->GetInventoryItem(InventoryItemType::Coin); }
    static void SetFuel(int amount) {
        InventoryManager* m = InventoryManager::Instance();
        m->IncreaseInventoryItem(InventoryItemType::Fuel, amount - Fuel());
    }

    // A road the car cannot fall through, tagged and layered as the game's roads are.
    static engine::EdgeCollider2D* Ground(std::vector<Vector2> points, const std::string& name = "Ground") {
        GameObject* go = GameObject::Create(name);
        go->tag = VelmoraConstants::TAG_ROAD;
        go->layer = engine::Layers::NameToLayer(VelmoraConstants::LAYER_ROAD);
        auto* edge = go->AddComponent<engine::EdgeCollider2D>();
        edge->SetPoints(points);
        return edge;
    }

    // The car of that template at `at`, started and driving (after its start, which needs a frame).
    CarController* MakeCar(const std::string& prefabName = "Mini", Vector3 at = {0, 1.2f, 0}) {
        GameObject* go = engine::Instantiate("Prefabs/Cars/" + prefabName);
        if (!go) return nullptr;
        go->transform().SetPosition(at);
        auto* car = go->GetComponent<CarController>();
        StepUntil([car] { return car->IsPrepared(); }, 1);
        return car;
    }

    std::string Errors() const {
        std::string all;
        for (const auto& e : log.Entries())
            if (e.level >= engine::LogLevel::Error) all += e.message + "\n";
        return all;
    }

    bool StepUntil(const std::function<bool()>& condition, double seconds) {
        for (int frames = int(seconds * 60); frames > 0; --frames) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }
};

}  // namespace vehicle_test
