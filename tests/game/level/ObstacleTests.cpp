// What the car meets on a level's road: blades that cut fuel (and say how much), skulls that end the drive, bricks that fall
// loose, keys that open doors.
#include "engine/assets/Prefab.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/settings/Constants.h"
#include "game/core/tweens/TweenUI.h"
#include "game/dev/LevelGoals.h"
#include "game/endless/RockGenerator.h"
#include "game/core/settings/VelmoraConstants.h"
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
#include <cmath>
#include <optional>
#include <set>

namespace velmora_test {
namespace {

using namespace velmora;

// Every test starts in the game scene on level 1, with no targets and the car already driving.
// Most tests call the trigger handlers directly with a collider, so nothing depends on steering
// the car into an obstacle; the drive goes on whenever a test steps.
class ObstacleTest : public LevelSceneTest {
protected:
    void SetUp() override {
        // The managers come first, because Level looks the level up in the catalogue they load.
        StartLevelManagers();
        OpenLevel(Level(1, {}));
    }
    // Answers null when the prefab cannot be made or carries no T. The new object stays in the
    // scene until it is destroyed.
    template <class T> static T* Make(const char* kind) {
        engine::GameObject* made = engine::Instantiate(std::string("Prefabs/Level/") + kind);
        return made ? made->GetComponent<T>() : nullptr;
    }
};

TEST_F(ObstacleTest, ABladeCutsMoreFuelTheLaterItComesInItsSequence) {
    for (auto [index, low, high] : {std::tuple{0, 3, 4}, std::tuple{6, 6, 10}}) {
        std::set<int> seen;
        auto* blade = Make<ShurikenController>("Blade");
        // The index has to be set before ResetInformation, which draws the damage from the range
        // belonging to it.
        blade->itemIndex = index;
        // The damage is random, so both ends of the range must turn up in 200 draws. If the five
        // values from 6 to 10 are equally likely, missing one of them has a chance of 0.8 to the
        // power of 200, practically none.
        for (int i = 0; i < 200; ++i) {
            blade->ResetInformation();
            seen.insert(blade->damage);
        }
        // The set is sorted, so its first element is the least damage drawn and its last the
        // greatest.
        EXPECT_EQ(*seen.begin(), low) << "index " << index;
        EXPECT_EQ(*seen.rbegin(), high) << "index " << index;
    }
}

TEST_F(ObstacleTest, ABladeHitTakesItsDamageOnceAndTheTankIsImmune) {
    auto* blade = Make<ShurikenController>("Blade");
    Step();
    SetFuel(20);
    blade->OnTriggerEnter2D(CarBody());
    // A second contact with the same blade must cost no fuel, log nothing and show no further
    // message.
    blade->OnTriggerEnter2D(CarBody());
    EXPECT_EQ(Fuel(), 20 - blade->damage);
    EXPECT_EQ(recorder->Count("ShurikenCollected"), 1);
    // The blade is switched off rather than destroyed, so its damage and position can still be
    // read below.
    EXPECT_FALSE(blade->gameObject()->activeSelf());
    std::vector<TweenUI*> messages = engine->FindObjectsOfType<TweenUI>();
    ASSERT_EQ(messages.size(), 1u) << "one floating message for one hit";
    EXPECT_EQ(messages[0]->Text()->text, "-" + std::to_string(blade->damage) + " Fuel");
    Step();
    engine::Vector2 at = engine::Camera::main()->WorldToScreenPoint(blade->transform().position()).xy();
    engine::Rect shown = messages[0]->GetComponent<engine::RectTransform>()->WorldBounds();
    EXPECT_NEAR(shown.center().x, at.x, 30) << "it floats up from where the blade was (the camera follows the car meanwhile)";
    // Only a lower bound, since the message may already have risen.
    EXPECT_GE(shown.center().y, at.y - 30);

    // Changing the id in the middle of the drive is enough, because the immunity is decided when
    // the blade hits.
    Car()->carInfo.Id = Constants::CAR_ID_TANK;
    // The first blade is spent, so the tank needs a fresh one.
    auto* second = Make<ShurikenController>("Blade");
    Step();
    int before = Fuel();
    second->OnTriggerEnter2D(CarBody());
    EXPECT_EQ(Fuel(), before);
    // The one message still there is from the first hit.
    EXPECT_EQ(engine->FindObjectsOfType<TweenUI>().size(), 1u) << "the tank is told nothing";
    EXPECT_EQ(recorder->Count("ShurikenCollected"), 1);
}

// The whole path of a blade, whichever way it moves: down by its distance, or left by twice that.
TEST_F(ObstacleTest, ABladesSweepCoversItsWholePath) {
    std::set<bool> kinds;
    // The direction is drawn at random, so blades are made until both kinds have been seen, 40 at
    // most.
    for (int i = 0; i < 40 && kinds.size() < 2; ++i) {
        auto* blade = Make<ShurikenController>("Blade");
        blade->transform().SetPosition({500, 3, 0});
        blade->ResetInformation();
        kinds.insert(blade->movementY);
        // The blade reaches 0.5 to each side of its position. With a distance of 4, one moving
        // down from (500, 3) covers y from -1.5 to 3.5, and one moving left covers x from 491.5 to
        // 500.5.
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
// stays out of its way. A tall swing is timed: the car drives under it when it will be high as the car
// passes, over it when it will be low, and takes it as it comes when it will be passing through.
TEST_F(ObstacleTest, TheAutoplayersRoadClearsALowBladeAndTimesAHighOne) {
    std::vector<GroundSample> flat;
    // 201 samples, 0.25 apart, from x 470 to 520 at height 0, with the blade at 505 well inside.
    for (int i = 0; i <= 200; ++i) flat.push_back({470 + 0.25f * float(i), 0.0f});
    struct Case {
        const char* what;
        float height;
        bool movementY;
        float carFront;  // the car comes on the ground at 5 a second, its back 2 behind its front
        std::optional<float> over;  // the road's least height over the blade's path; none: no road there
    };
    // The tall swing starts at 9 and goes down 8, which leaves the blade's centre at 1. Its upper
    // half adds 0.5, and kWheelBelow comes on top of that.
    const float low = 1 + 0.5f + LevelGoals::kWheelBelow;  // a blade at the bottom of its swing, 1 up
    // At 5 a second, a front at 502 gets to the blade's near edge (504.5) after 0.5 s, with the
    // blade still near the top. From 485 the car is under it from 3.9 to 4.5 s, around the bottom
    // of the 4 s swing. From 496 it is there from 1.7 to 2.3 s, halfway down.
    const Case cases[] = {
        {"a low swing, whenever it comes", 1.8f, true, 502, 1.8f + 0.5f + LevelGoals::kClear},
        {"a high sideways blade", 9, false, 485, std::nullopt},
        {"a tall swing, high as the car passes", 9, true, 502, std::nullopt},
        {"a tall swing, low as the car passes", 9, true, 485, low},
        {"a tall swing, passing through as the car does", 9, true, 496, std::nullopt},
    };
    for (const Case& c : cases) {
        auto* blade = Make<ShurikenController>("Blade");
        blade->transform().SetPosition({505, c.height, 0});
        blade->ResetInformation();
        blade->transform().SetPosition({505, c.height, 0});
        // ResetInformation picks a movement of its own, so the case's values go in after it and
        // before StartMotion uses them.
        blade->movementY = c.movementY;
        blade->distance = 8;
        blade->duration = 4;
        blade->StartMotion();
        LevelGoals goals;
        // The goals are made anew for each case and refreshed only once the blade is moving, so
        // they read this blade as it is now.
        goals.Refresh();
        // Mark writes into the samples, so each case works on a copy and the flat road stays
        // unmarked.
        std::vector<GroundSample> marked = flat;
        goals.Mark(marked, 0, {c.carFront, c.carFront - 2, 0, 5});
        for (const GroundSample& sample : marked) {
            // Leaves the five samples from 504.5 to 505.5, the width of the blade.
            if (std::fabs(sample.x - 505) > 0.5f) continue;
            if (!c.over) {
                EXPECT_FALSE(sample.clearAbove) << c.what << ", at x " << sample.x;
                continue;
            }
            // A missing height reads as -1 here and as 99 in the next check, so it fails both. The
            // small allowance is for float rounding.
            EXPECT_GE(sample.clearAbove.value_or(-1), *c.over - 1e-4f) << c.what << ", at x " << sample.x;
            EXPECT_LE(sample.clearAbove.value_or(99), std::max(*c.over + 0.5f, LevelGoals::kSweepReach)) << c.what;
        }
        // Destroyed at once, so that the next case's Refresh does not find this blade as well.
        engine::DestroyImmediate(blade->gameObject());
    }
}

// A rock fall drops its rocks once the car drives through its area 40 before it; a rock come to rest is a
// hazard the autoplayer's road passes over (one still rolling is not read yet), and the car crashes into one.
TEST_F(ObstacleTest, ARockFallDropsRocksThatTheRoadClearsAndTheCarCrashesInto) {
    auto* fall = Make<RockGenerator>("RockFall");
    ASSERT_NE(fall, nullptr);
    fall->transform().SetPosition({500, 6, 0});
    Step();
    auto* area = fall->GetComponent<engine::BoxCollider2D>();
    ASSERT_TRUE(area && area->isTrigger);
    EXPECT_NEAR(area->bounds().center().x, 460, 0.01f);
    // The call stands in for the car driving through the area at 460; the two seconds after it
    // give the rocks time to drop.
    fall->OnTriggerEnter2D(CarBody());
    StepSeconds(2);
    ASSERT_GE(fall->rockList.size(), 2u);
    engine::GameObject* rock = fall->rockList.front().Get();
    ASSERT_NE(rock, nullptr);
    EXPECT_TRUE(rock->CompareTag(VelmoraConstants::TAG_OBSTACLE));
    auto* body = rock->GetComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Static);  // lying on a ground this test has not got
    body->SetPosition({500, 0.6f});
    // The other rocks go to x 900, far outside the samples from 495 to 505, so that only the first
    // one can mark the road.
    for (size_t i = 1; i < fall->rockList.size(); ++i) fall->rockList[i]->transform().SetPosition({900, 0, 0});
    // The collider's radius is in local units, so it is scaled to compare it with positions in the
    // world.
    float radius = rock->GetComponent<engine::CircleCollider2D>()->radius * rock->transform().lossyScale().x;

    std::vector<GroundSample> flat;
    for (int i = 0; i <= 40; ++i) flat.push_back({495 + 0.25f * float(i), 0.0f});
    LevelGoals goals;
    goals.Refresh();
    std::vector<GroundSample> marked = flat;
    goals.Mark(marked, 0, {480, 478, 0, 5});
    for (const GroundSample& sample : marked)
        if (std::fabs(sample.x - 500) < radius)
            EXPECT_GE(sample.clearAbove.value_or(-1), 0.6f + radius + LevelGoals::kOverRock - 1e-4f) << "at x " << sample.x;

    // Here the car's own handler is called with the rock's collider, whereas blades and skulls
    // handle the touch themselves.
    Car()->OnTriggerEnter2D(*rock->GetComponent<engine::Collider2D>());
    EXPECT_FALSE(Car()->isActive);
    // The drive stops at once but the result may come later, so it has to be waited for before
    // lastResult is read.
    ASSERT_TRUE(WaitForResult());
    EXPECT_EQ(Targets()->lastResult->failReason, LevelFailReason::Crash);
}

TEST_F(ObstacleTest, ASkullEndsTheDriveAtOnceAsACrash) {
    auto* skull = Make<SkullController>("Skull");
    skull->OnTriggerEnter2D(CarBody());
    EXPECT_FALSE(Car()->isActive);
    ASSERT_TRUE(WaitForResult());
    EXPECT_EQ(Targets()->lastResult->failReason, LevelFailReason::Crash);
}

TEST_F(ObstacleTest, AFragileBrickFallsLooseAMomentAfterTheTouch) {
    // The solid brick is the control: the same touch and the same wait must leave it where it is.
    for (bool fragile : {true, false}) {
        auto* brick = Make<BrickController>("Brick");
        brick->isFragile = fragile;
        brick->transform().SetPosition({-10, 8, 0});
        Step();
        brick->OnTriggerEnter2D(CarBody());
        StepSeconds(0.3);
        EXPECT_NEAR(brick->transform().position().y, 8, 0.01f) << "held for 0.4 s";
        // Now 0.9 s after the touch: 0.4 s held and about 0.5 s of falling, in which the brick
        // must drop by more than 0.5.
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
    // The Ref turns empty when the door is destroyed, while the plain pointer would be left
    // dangling.
    engine::Ref<DoorController> opened(door);
    key->OnTriggerEnter2D(CarBody());
    // The door is looked at only after a step, which gives its removal time to take effect.
    Step();
    EXPECT_FALSE(opened);
    EXPECT_EQ(recorder->Count("Door_Opened"), 1);

    // This key has no parent and so finds no door. Touching it must still remove it, without
    // logging another opened door.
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
    // The flag is kept in CommonData rather than in the scene, which is how a trigger made later
    // knows of it.
    EXPECT_TRUE(DataManager::Instance()->GetData<CommonData>()->isEasterEggTriggered);
    auto* later = engine::GameObject::Create("Later")->AddComponent<EasterEggTrigger>();
    // This trigger is never touched; the step lets it start up and take over the stored flag.
    Step();
    EXPECT_TRUE(later->isTriggered) << "a later drive starts with it fired";
}

TEST_F(ObstacleTest, OnlyEarthTintsItsBackground) {
    for (MapType map : {MapType::Earth, MapType::Mars}) {
        GameManager::Instance()->mapType = map;
        engine::GameObject* background = engine::GameObject::Create("Background");
        auto* sprite = background->AddComponent<engine::SpriteRenderer>();
        // This tint must not be one of colorList, or the Mars case would look as if it had been
        // tinted from the list.
        sprite->colorShift.tint = engine::Color{0.1f, 0.2f, 0.3f, 1};
        auto* tint = background->AddComponent<BackgroundColorController>();
        ASSERT_EQ(tint->colorList.size(), 7u);
        tint->ChangeBackgroundColor();
        const engine::Color shown = sprite->colorShift.tint;
        bool fromList = std::find(tint->colorList.begin(), tint->colorList.end(), shown) != tint->colorList.end();
        EXPECT_EQ(fromList, map == MapType::Earth);
    }
}

TEST_F(ObstacleTest, TheEarthTintShowsWhenAskedBeforeItWakesAndTakesNothingFromTheSharedSequence) {
    GameManager::Instance()->mapType = MapType::Earth;
    engine::GameObject* background = engine::GameObject::Create("Background");
    // An inactive object does not wake its components, so the tint is asked for before any waking
    // code has run.
    background->SetActive(false);  // as in the map's background, asked while still asleep
    auto* sprite = background->AddComponent<engine::SpriteRenderer>();
    sprite->colorShift.tint = engine::Color{0.1f, 0.2f, 0.3f, 1};
    auto* tint = background->AddComponent<BackgroundColorController>();
    // A copy of the shared generator's state. If the tint drew a number from the shared one, the
    // two would be out of step and their next numbers would differ.
    engine::RandomGenerator before = engine::Random::Global();
    tint->ChangeBackgroundColor();
    EXPECT_NE(std::find(tint->colorList.begin(), tint->colorList.end(), sprite->colorShift.tint), tint->colorList.end());
    EXPECT_EQ(engine::Random::Global().NextUInt(), before.NextUInt()) << "seeded drives and replays stay as they were";
}

TEST_F(ObstacleTest, ALoopLetsTheCarOutOnceItHasPassedTheTop) {
    engine::GameObject* loop = engine::Instantiate("Prefabs/Level/Loop");
    ASSERT_NE(loop, nullptr);
    auto* gate = loop->GetComponentInChildren<LoopGate>();
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(gate->entry);
    // The entry has to be there at first, so that the car can climb it into the loop.
    EXPECT_TRUE(gate->entry->activeSelf());
    gate->OnTriggerEnter2D(CarBody());
    // The entry is switched off, not destroyed, so the gate's reference to it stays valid.
    EXPECT_FALSE(gate->entry->activeSelf()) << "the rising entry is gone, the way out is free";
}

}  // namespace
}  // namespace velmora_test
