// Coins and fuel cans on the road: added to the inventory at the touch, once, then flown to their counter.
#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/Tweens.h"
#include "game/level/InventoryItemController.h"
#include "game/vehicle/CarMagnetController.h"
#include "tests/game/vehicle/VehicleTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vehicle_test {
namespace {

// Places coins and fuel cans as trigger circles, lets cars or single tagged bodies touch them, and
// follows the amount into the inventory and the pickup on its flight. The amount is added at the
// touch; isCollected then stays set until the flight ends, which is also when onCollect is called.
// SetUp puts a target for each kind of counter at (0, 20), because a pickup finds the end of its
// flight by tag. The last tests cover the bobbing at rest and the hooks for reuse from a pool.
class PickupTest : public VehicleTest {
protected:
    void SetUp() override {
        Ground({{-20, 0}, {200, 0}});
        for (const char* tag : {VelmoraConstants::TAG_COIN_TARGET, VelmoraConstants::TAG_FUEL_TARGET}) {
            GameObject* target = GameObject::Create(tag);
            target->tag = tag;
            target->transform().SetPosition({0, 20, 0});
        }
    }
    InventoryItemController* Pickup(InventoryItemType type, int value, Vector2 at) {
        GameObject* go = GameObject::Create(type == InventoryItemType::Coin ? "Coin" : "FuelCan");
        go->transform().SetPosition(at);
        // Set along with the trigger, so the pickup collides as the coin layer is allowed to,
        // whichever kind it is.
        go->layer = engine::Layers::NameToLayer(VelmoraConstants::LAYER_COIN);
        auto* circle = go->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(0.4f);
        circle->SetIsTrigger(true);
        auto* item = go->AddComponent<InventoryItemController>();
        item->itemType = type;
        item->itemValue = value;
        return item;
    }
};

TEST_F(PickupTest, TheCarCollectsCoinsAndFuelOnceEachThroughTheInventory) {
    CarController* car = MakeCar("Mini");
    SetFuel(10);
    std::vector<InventoryItemController*> coins;
    // The coins lie at x = 6, 7.5, 9, 10.5 and 12 and the can at 16, all at a height the car
    // drives through.
    for (int i = 0; i < 5; ++i) coins.push_back(Pickup(InventoryItemType::Coin, 2, {6.0f + 1.5f * float(i), 0.6f}));
    InventoryItemController* can = Pickup(InventoryItemType::Fuel, 5, {16, 0.6f});
    std::vector<GameObject*> collected;
    for (auto* coin : coins) coin->onCollect = [&collected](GameObject* go) { collected.push_back(go); };
    StepSeconds(6);
    EXPECT_EQ(Coins(), 10) << "each coin once, though a wheel and the body both touched it";
    EXPECT_EQ(car->GetCollectedCoins(), 10);
    // 10 in the tank and 5 from the can make 15; the bound of 13 leaves room for two units burnt
    // on the way.
    EXPECT_GE(Fuel(), 13) << "the can's 5 units, less what burnt meanwhile";
    EXPECT_EQ(collected.size(), 5u) << "every flight ended";
    EXPECT_FALSE(can->gameObject()->activeSelf()) << "a placed pickup goes away after its flight";
    EXPECT_FALSE(can->isCollected);
}

TEST_F(PickupTest, TheAmountCountsAtTheTouchAndTheFlightEndsAtTheCounter) {
    InventoryItemController* coin = Pickup(InventoryItemType::Coin, 3, {0, 0});
    bool done = false;
    coin->onCollect = [&done](GameObject*) { done = true; };
    GameObject* wheel = GameObject::Create("Wheel");
    wheel->tag = VelmoraConstants::TAG_WHEEL;
    // Without gravity the wheel stays at the origin, on top of the coin, and the touch does not
    // depend on a fall.
    wheel->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    wheel->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    Step(2);
    EXPECT_EQ(Coins(), 3);
    EXPECT_TRUE(coin->isCollected);
    // The coins are already counted while the flight is still under way, so onCollect cannot be
    // taken as the moment of payment.
    EXPECT_FALSE(done);
    StepSeconds(0.8);
    EXPECT_TRUE(done);
    EXPECT_FALSE(coin->isCollected);
    Vector3 at = coin->transform().position();
    // The target stands at (0, 20) and the flight ends at (0.5, 21), an offset of half a unit to
    // the right and one up.
    EXPECT_NEAR(at.x, 0.5f, 1e-3f) << "the counter's position, shifted";
    EXPECT_NEAR(at.y, 21, 1e-3f);
    EXPECT_LT(coin->transform().localScale().x, 1) << "shrinking on the way";
    EXPECT_EQ(Coins(), 3) << "nothing more when it arrives";
}

TEST_F(PickupTest, TheMagnetPullsACoinOutOfReachFirstTowardsItself) {
    CarController* car = MakeCar("Mini");
    // About 5.8 from the origin: beyond the car's own colliders, but inside the magnet's radius of
    // 8.
    InventoryItemController* coin = Pickup(InventoryItemType::Coin, 1, {3, 5});
    StepSeconds(0.5);
    EXPECT_EQ(Coins(), 0) << "out of reach without the magnet";
    car->carMagnetController->EnableMagnet(true);
    ASSERT_TRUE(StepUntil([] { return Coins() == 1; }, 1));
    Step(15);
    // Read after the steps, because the car has driven on in the meantime and the coin is compared
    // with where it is now.
    float carX = car->transform().position().x;
    EXPECT_GT(coin->transform().position().x, carX) << "heading to the magnet + 2, not the counter + 5";
    EXPECT_LT(coin->transform().position().y, 5) << "down towards the car";
}

TEST_F(PickupTest, WithoutItsCounterInTheSceneAPickupStillCountsButCannotFly) {
    // Removes what SetUp made, before the can is touched, so the search for the fuel counter comes
    // up empty.
    engine::DestroyImmediate(engine::Engine::Current().FindWithTag(VelmoraConstants::TAG_FUEL_TARGET));
    SetFuel(0);
    InventoryItemController* can = Pickup(InventoryItemType::Fuel, 4, {0, 0});
    GameObject* car = GameObject::Create("Car");
    car->tag = VelmoraConstants::TAG_CAR;
    car->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    car->AddComponent<engine::CircleCollider2D>();
    Step(2);
    EXPECT_EQ(Fuel(), 4);
    EXPECT_TRUE(log.Contains("FuelTarget", engine::LogLevel::Error));
    // With no flight to wait for, the can is put away at once, so it is neither left lying on the
    // road nor collected twice.
    EXPECT_FALSE(can->gameObject()->activeSelf());
}

TEST_F(PickupTest, OnlyTheCarsPartsTheDriverAndTheMagnetCollect) {
    const std::pair<const char*, int> cases[] = {
        {"Car", 1}, {"Wheel", 1}, {"Character", 1}, {"Magnet", 1}, {"Untagged", 0}, {"Obstacle", 0}};
    for (auto [tag, coins] : cases) {
        SCOPED_TRACE(tag);
        // The inventory keeps its coins from case to case, so each tag is judged by the
        // difference.
        int before = Coins();
        InventoryItemController* coin = Pickup(InventoryItemType::Coin, 1, {0, 0});
        GameObject* toucher = GameObject::Create("Toucher");
        toucher->tag = tag;
        toucher->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        toucher->AddComponent<engine::CircleCollider2D>();
        Step(3);
        EXPECT_EQ(Coins() - before, coins);
        // Toucher and coin both go before the next case, or the leftovers at the origin would
        // touch the new pair and spoil its count.
        engine::DestroyImmediate(toucher);
        engine::DestroyImmediate(coin->gameObject());
        Step();
    }
}

TEST_F(PickupTest, APickupBobsWhereItRestsFromItsFirstFrameAndAgainWhenReused) {
    InventoryItemController* coin = Pickup(InventoryItemType::Coin, 1, {3, 5});
    // The start values are the wrong way round on purpose: the first heights sampled replace them,
    // and a coin that never moved would leave lowest at 5 and fail.
    float lowest = 5, highest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        lowest = std::min(lowest, coin->transform().position().y);
        highest = std::max(highest, coin->transform().position().y);
    }
    // Ninety frames are 1.5 s, long enough to see both ends of the movement between 4.7 and 5.0.
    EXPECT_NEAR(lowest, 4.7f, 0.02f) << "down by 0.3";
    EXPECT_NEAR(highest, 5.0f, 0.02f) << "and back";

    coin->PrepareForPool();
    coin->ResetInformation();  // taken from its pool again
    // A quarter second is only part of the way down: below -0.05 shows that the bobbing has begun
    // again, above -0.3 that it has not reached the bottom. The heights are local, since the hooks
    // put the pickup at its parent's origin.
    StepSeconds(0.25);
    EXPECT_LT(coin->transform().localPosition().y, -0.05f) << "bobbing from its new place";
    EXPECT_GT(coin->transform().localPosition().y, -0.3f);
}

TEST_F(PickupTest, PoolHooksPutItBackAtRest) {
    InventoryItemController* coin = Pickup(InventoryItemType::Coin, 1, {0, 0});
    GameObject* holder = GameObject::Create("Holder");
    // With a parent, the checks below are about the local position, which is what the hooks set to
    // zero.
    coin->transform().SetParent(&holder->transform(), false);
    coin->transform().SetLocalPosition({1, 2, 0});
    // The tween, the flag, the scale and the position are all disturbed first, so each check below
    // shows that a hook put something back.
    coin->StartTween();
    coin->isCollected = true;
    coin->transform().SetLocalScale({0.5f, 0.5f, 1});
    coin->PrepareForPool();
    EXPECT_FALSE(engine::Tweens::IsTweening(coin->gameObject()));
    EXPECT_EQ(coin->transform().localPosition(), Vector3{});
    EXPECT_EQ(coin->transform().localScale(), (Vector3{1, 1, 1}));
    // Moved away again, so that the zero after ResetInformation is its own work and not left over
    // from PrepareForPool.
    coin->transform().SetLocalPosition({4, 0, 0});
    coin->ResetInformation();
    EXPECT_EQ(coin->transform().localPosition(), Vector3{});
    EXPECT_FALSE(coin->isCollected);
}

}  // namespace
}  // namespace vehicle_test
