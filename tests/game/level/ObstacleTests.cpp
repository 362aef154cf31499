// What the car meets on a level's road: blades that cut fuel (and say how much), skulls that end the drive, bricks that fall
// loose, keys that open doors.
#include "engine/assets/Prefab.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/settings/Constants.h"
#include "game/core/tweens/TweenUI.h"
#include "game/dev/LevelGoals.h"
#include "game/level/BrickController.h"
#include "game/level/SceneDressing.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/KeyController.h"
#include "game/level/LoopGate.h"
#include "game/level/ShurikenController.h"
#include "game/level/SkullController.h"
#include "tests/game/level/LevelSceneTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace velmora_test {
namespace {

using namespace velmora;

class ObstacleTest : public LevelSceneTest {
protected:
    void SetUp() override {
        StartLevelManagers();
        OpenLevel(Level(1, {}));
    }
    template <class T> static T* Make(const char* kind) {
        engine::GameObject* made = engine::Instantiate(std::string("Prefabs/Level/") + kind);
        return made ? made->GetComponent<T>() : nullptr;
    }
};

TEST_F(ObstacleTest, ABladeCutsMoreFuelTheLaterItComesInItsSequence) {
    for (auto [index, low, high] : {std::tuple{0, 3, 4}, std::tuple{6, 6, 10}}) {
        std::set<int> seen;
        auto* blade = Make<ShurikenController>("Blade");
        blade->itemIndex = index;
        for (int i = 0; i < 200; ++i) {
            blade->ResetInformation();
            seen.insert(blade->damage);
        }
        EXPECT_EQ(*seen.begin(), low) << "index " << index;
        EXPECT_EQ(*seen.rbegin(), high) << "index " << index;
    }
}

TEST_F(ObstacleTest, ABladeHitTakesItsDamageOnceAndTheTankIsImmune) {
    auto* blade = Make<ShurikenController>("Blade");
    Step();
    SetFuel(20);
    blade->OnTriggerEnter2D(CarBody());
    blade->OnTriggerEnter2D(CarBody());
    EXPECT_EQ(Fuel(), 20 - blade->damage);
    EXPECT_EQ(recorder->Count("ShurikenCollected"), 1);
    EXPECT_FALSE(blade->gameObject()->activeSelf());
    std::vector<TweenUI*> messages = engine->FindObjectsOfType<TweenUI>();
    ASSERT_EQ(messages.size(), 1u) << "one floating message for one hit";
    EXPECT_EQ(messages[0]->Text()->text, "-" + std::to_string(blade->damage) + " Fuel");
    Step();
    engine::Vector2 at = engine::Camera::main()->WorldToScreenPoint(blade->transform().position()).xy();
    engine::Rect shown = messages[0]->GetComponent<engine::RectTransform>()->WorldBounds();
    EXPECT_NEAR(shown.center().x, at.x, 30) << "it floats up from where the blade was (the camera follows the car meanwhile)";
    EXPECT_GE(shown.center().y, at.y - 30);

    Car()->carInfo.Id = Constants::CAR_ID_TANK;
    auto* second = Make<ShurikenController>("Blade");
    Step();
    int before = Fuel();
    second->OnTriggerEnter2D(CarBody());
    EXPECT_EQ(Fuel(), before);
    EXPECT_EQ(engine->FindObjectsOfType<TweenUI>().size(), 1u) << "the tank is told nothing";
    EXPECT_EQ(recorder->Count("ShurikenCollected"), 1);
}

// The whole path of a blade, whichever way it moves: down by its distance, or left by twice that.
TEST_F(ObstacleTest, ABladesSweepCoversItsWholePath) {
    std::set<bool> kinds;
    for (int i = 0; i < 40 && kinds.size() < 2; ++i) {
        auto* blade = Make<ShurikenController>("Blade");
        blade->transform().SetPosition({500, 3, 0});
        blade->ResetInformation();
        kinds.insert(blade->movementY);
        engine::Rect sweep = blade->Sweep();
        EXPECT_FLOAT_EQ(sweep.xMax(), 500.5f);
        EXPECT_FLOAT_EQ(sweep.yMax(), 3.5f);
        EXPECT_FLOAT_EQ(sweep.xMin(), blade->movementY ? 499.5f : 499.5f - 2 * blade->distance);
        EXPECT_FLOAT_EQ(sweep.yMin(), blade->movementY ? 2.5f - blade->distance : 2.5f);
        engine::DestroyImmediate(blade->gameObject());
    }
    EXPECT_EQ(kinds.size(), 2u) << "both kinds of motion were seen";
}

// The autoplayer's road goes over a blade that swings through where the car drives, and leaves one that
// stays out of its way or out of reach.
TEST_F(ObstacleTest, TheAutoplayersRoadClearsALowBladeAndLeavesAHighOne) {
    std::vector<GroundSample> flat;
    for (int i = 0; i <= 200; ++i) flat.push_back({470 + 0.25f * float(i), 0.0f});
    for (auto [height, raised] : {std::pair{1.8f, true}, std::pair{9.0f, false}}) {
        auto* blade = Make<ShurikenController>("Blade");
        blade->transform().SetPosition({505, height, 0});
        blade->ResetInformation();
        LevelGoals goals;
        goals.Refresh();
        std::vector<GroundSample> marked = flat;
        goals.Mark(marked, 0);
        engine::Rect sweep = blade->Sweep();
        for (const GroundSample& sample : marked) {
            bool over = sample.x >= sweep.xMin() && sample.x <= sweep.xMax();
            if (!over) continue;
            if (raised) EXPECT_GE(sample.clearAbove.value_or(-1), sweep.yMax() + LevelGoals::kClear - 1e-4f) << "at x " << sample.x;
            else EXPECT_FALSE(sample.clearAbove) << "at x " << sample.x;
        }
        engine::DestroyImmediate(blade->gameObject());
    }
}

TEST_F(ObstacleTest, ASkullEndsTheDriveAtOnceAsACrash) {
    auto* skull = Make<SkullController>("Skull");
    skull->OnTriggerEnter2D(CarBody());
    EXPECT_FALSE(Car()->isActive);
    ASSERT_TRUE(WaitForResult());
    EXPECT_EQ(Targets()->lastResult->failReason, LevelFailReason::Crash);
}

TEST_F(ObstacleTest, AFragileBrickFallsLooseAMomentAfterTheTouch) {
    for (bool fragile : {true, false}) {
        auto* brick = Make<BrickController>("Brick");
        brick->isFragile = fragile;
        brick->transform().SetPosition({-10, 8, 0});
        Step();
        brick->OnTriggerEnter2D(CarBody());
        StepSeconds(0.3);
        EXPECT_NEAR(brick->transform().position().y, 8, 0.01f) << "held for 0.4 s";
        StepSeconds(0.6);
        if (fragile) EXPECT_LT(brick->transform().position().y, 7.5f);
        else EXPECT_NEAR(brick->transform().position().y, 8, 0.01f);
    }
}

TEST_F(ObstacleTest, TheKeyOpensItsDoorAndAKeyWithoutOneJustGoes) {
    auto* door = Make<DoorController>("Door");
    ASSERT_NE(door, nullptr);
    auto* key = door->GetComponentInChildren<KeyController>();
    ASSERT_NE(key, nullptr);
    Step();
    EXPECT_EQ(key->door.Get(), door) << "the nearest door among its parents";
    engine::Ref<DoorController> opened(door);
    key->OnTriggerEnter2D(CarBody());
    Step();
    EXPECT_FALSE(opened);
    EXPECT_EQ(recorder->Count("Door_Opened"), 1);

    engine::GameObject* lone = engine::GameObject::Create("LoneKey");
    engine::Ref<KeyController> alone(lone->AddComponent<KeyController>());
    Step();
    alone->OnTriggerEnter2D(CarBody());
    Step();
    EXPECT_FALSE(alone);
    EXPECT_EQ(recorder->Count("Door_Opened"), 1);
}

TEST_F(ObstacleTest, TheEasterEggFiresOnlyOnTheFirstTouchEver) {
    auto* egg = engine::GameObject::Create("Egg")->AddComponent<EasterEggTrigger>();
    Step();
    egg->OnTriggerEnter2D(CarBody());
    StepSeconds(1.1);
    EXPECT_TRUE(DataManager::Instance()->GetData<CommonData>()->isEasterEggTriggered);
    auto* later = engine::GameObject::Create("Later")->AddComponent<EasterEggTrigger>();
    Step();
    EXPECT_TRUE(later->isTriggered) << "a later drive starts with it fired";
}

TEST_F(ObstacleTest, OnlyEarthTintsItsBackground) {
    for (MapType map : {MapType::Earth, MapType::Mars}) {
        GameManager::Instance()->mapType = map;
        engine::GameObject* background = engine::GameObject::Create("Background");
        auto* sprite = background->AddComponent<engine::SpriteRenderer>();
        sprite->color = engine::Color{0.1f, 0.2f, 0.3f, 1};
        auto* tint = background->AddComponent<BackgroundColorController>();
        ASSERT_EQ(tint->colorList.size(), 7u);
        tint->ChangeBackgroundColor();
        bool fromList = std::find(tint->colorList.begin(), tint->colorList.end(), sprite->color) != tint->colorList.end();
        EXPECT_EQ(fromList, map == MapType::Earth);
    }
}

TEST_F(ObstacleTest, ALoopLetsTheCarOutOnceItHasPassedTheTop) {
    engine::GameObject* loop = engine::Instantiate("Prefabs/Level/Loop");
    ASSERT_NE(loop, nullptr);
    auto* gate = loop->GetComponentInChildren<LoopGate>();
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(gate->entry);
    EXPECT_TRUE(gate->entry->activeSelf());
    gate->OnTriggerEnter2D(CarBody());
    EXPECT_FALSE(gate->entry->activeSelf()) << "the rising entry is gone, the way out is free";
}

}  // namespace
}  // namespace velmora_test
