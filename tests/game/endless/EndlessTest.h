#pragma once
// The endless run's pieces on a fresh game engine: the shipped templates in their named pools, the
// game's layers, and a blank image codec (nothing here is looked at).
#include "engine/app/EngineComponents.h"
#include "engine/assets/Prefab.h"
#include "engine/pool/Pools.h"
#include "engine/render/ImageCodec.h"
#include "game/core/settings/GameLayers.h"
#include "game/endless/CoinGenerator.h"
#include "tests/game/startup/GameTest.h"

#include <string>

namespace endless_test {

class EndlessTest : public velmora_test::GameTest {
protected:
    EndlessTest() {
        engine::RegisterEngineComponents();
        engine::ImageCodec::Install(std::make_shared<engine::BlankImageCodec>());
        velmora::DefineGameLayers();
    }
    ~EndlessTest() override { engine::ImageCodec::Install(nullptr); }

    static void MakePool(const std::string& name, const std::string& prefab) {
        engine::PoolSettings settings;
        settings.prefab = engine::Resources::Load<engine::Prefab>(prefab);
        settings.preload = false;
        engine::Pools::Get().Create(name, settings);
    }
    // Every pool an endless run spawns from, with the game's templates.
    static void MakeRunPools() {
        MakePool("ObstaclePool", "Prefabs/Endless/Obstacle");
        for (const char* pack : {"CoinPack1", "CoinPack5", "CoinPack10"})
            MakePool(std::string(pack) + "_Pool", std::string("Prefabs/Endless/") + pack);
        MakePool("CoinPool", "Prefabs/Pickups/Coin");
        MakePool("FuelPool", "Prefabs/Pickups/Fuel");
        MakePool("ShurikenPool", "Prefabs/Endless/Shuriken");
        MakePool("BrickPool", "Prefabs/Endless/Brick");
        MakePool("RockPool_Gray", "Prefabs/Endless/RockGray");
        MakePool("RockPool_Magenta", "Prefabs/Endless/RockMagenta");
    }
    // Start-up as the game runs it, up to the garage it opens: the managers, the settings and the records.
    void StartUp() {
        engine->LoadSceneNow("Loading");
        EXPECT_TRUE(StepUntil([&] { return engine->ActiveSceneName() == "CarSelection"; }, 30));
    }
    template <class T> T* Make(const std::string& name) { return engine::GameObject::Create(name)->AddComponent<T>(); }
};

}  // namespace endless_test
