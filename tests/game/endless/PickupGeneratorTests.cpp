// Coin packs, fuel packs and blades as the generators hand them out.
#include "game/endless/CoinPackController.h"
#include "game/endless/DangerousItemGenerator.h"
#include "game/endless/FuelGenerator.h"
#include "game/level/ShurikenController.h"
#include "game/level/InventoryItemController.h"
#include "tests/game/endless/EndlessTest.h"

#include <gtest/gtest.h>

namespace endless_test {
namespace {

using namespace velmora;

// Asks the coin, fuel and blade generators for pickups between two gate positions and checks the
// pool used, the place, the number and the values. The fixture only makes the pools, and each test
// creates the generator it needs. Places and values partly come from chance, so those checks use
// ranges. The tests that reset a generator also look at the pools' spawned counts, which shows
// that the objects went back and were not just dropped from a list.
class PickupGeneratorTest : public EndlessTest {
protected:
    PickupGeneratorTest() { MakeRunPools(); }
    static int LiveCoins(const CoinPackController& pack) {
        int n = 0;
        // An entry can be an empty reference, so the list's size alone would not tell how many
        // coins are left.
        for (const auto& coin : pack.coinList) n += coin ? 1 : 0;
        return n;
    }
};

TEST_F(PickupGeneratorTest, ACoinCountNamesItsPackPool) {
    // A count goes to the smallest pack that holds it: 2 takes the five-pack and 6 the ten-pack.
    // Beyond 10 the largest still serves, and zero or less gives a name without a number.
    for (auto [count, pool] : {std::pair{0, "CoinPack_Pool"}, {-3, "CoinPack_Pool"}, {1, "CoinPack1_Pool"}, {2, "CoinPack5_Pool"},
                               {5, "CoinPack5_Pool"}, {6, "CoinPack10_Pool"}, {7, "CoinPack10_Pool"}, {40, "CoinPack10_Pool"}})
        EXPECT_EQ(CoinGenerator::PoolName(count), pool) << count << " coins";
}

TEST_F(PickupGeneratorTest, SevenCoinsComeFromTheTenPackAndFillSevenSlotsAtItsValue) {
    auto* coins = Make<CoinGenerator>("CoinGenerator");
    coins->GenerateCoinPack({100, 0, 0}, {140, 0, 0}, 7);
    ASSERT_EQ(coins->coinPackList.size(), 1u);
    CoinPackController* pack = coins->coinPackList.front().Get();
    EXPECT_EQ(pack->gameObject()->name.rfind("CoinPack10", 0), 0u) << pack->gameObject()->name;
    EXPECT_EQ(pack->slotList.size(), 10u);
    EXPECT_EQ(LiveCoins(*pack), 7);
    EXPECT_EQ(pack->coinList.front()->GetComponent<InventoryItemController>()->itemValue, 1) << "made before the new value";
    EXPECT_GE(pack->coinValue, 3);
    EXPECT_LE(pack->coinValue, 4);
    engine::Vector3 at = pack->transform().position();
    // Halfway between 100 and 140.
    EXPECT_FLOAT_EQ(at.x, 120);
    EXPECT_GE(at.y, -5);
    EXPECT_LE(at.y, 5);
    EXPECT_EQ(at.z, -2);
    // The pack's own start comes with these frames and must not add to the 7 coins already in
    // place.
    Step(2);
    EXPECT_EQ(LiveCoins(*pack), 7) << "a spawned pack does not fill itself again when it starts";
}

TEST_F(PickupGeneratorTest, MoreCoinsThanSlotsFillEverySlotOnce) {
    auto* coins = Make<CoinGenerator>("CoinGenerator");
    coins->GenerateCoinPack({0, 0, 0}, {10, 0, 0}, 4);  // the five-slot pack
    CoinPackController* pack = coins->coinPackList.front().Get();
    // Emptied first, so the 9 coins asked for next meet five free slots.
    pack->PrepareForPool();
    pack->RefreshCoinPack(9);
    EXPECT_EQ(LiveCoins(*pack), 5);
}

TEST_F(PickupGeneratorTest, ACollectedCoinLeavesItsPackAndAResetReturnsEveryPack) {
    auto* coins = Make<CoinGenerator>("CoinGenerator");
    coins->GenerateCoinPack({0, 0, 0}, {10, 0, 0}, 3);
    CoinPackController* pack = coins->coinPackList.front().Get();
    engine::GameObject* coin = pack->coinList.front().Get();
    // Calls the coin's collect callback directly, as no car is here to touch it.
    coin->GetComponent<InventoryItemController>()->onCollect(coin);
    EXPECT_EQ(LiveCoins(*pack), 2);
    coins->ResetCoinGenerator();
    EXPECT_TRUE(coins->coinPackList.empty());
    // The collected coin must be back in its pool too, not only the two still in the pack.
    EXPECT_EQ(engine::Pools::Get().Find("CoinPool")->SpawnedCount(), 0);
    EXPECT_EQ(engine::Pools::Get().Find("CoinPack5_Pool")->SpawnedCount(), 0);
}

TEST_F(PickupGeneratorTest, AFuelPackStandsNearTheMiddleAndFillsItsSlotsWhenItStarts) {
    engine::GameObject* made = engine::Instantiate("Prefabs/FuelGenerator");
    auto* fuel = made->GetComponent<FuelGenerator>();
    fuel->GenerateFuelPack({100, 0, 0}, {140, 0, 0}, 100);
    engine::Vector3 at = fuel->transform().position();
    // The middle is 120, and the pack may stand up to 10 to either side.
    EXPECT_GE(at.x, 110);
    EXPECT_LE(at.x, 130);
    EXPECT_GE(at.y, -4);
    EXPECT_LE(at.y, 4);
    Step();
    // The slots are filled when the pack starts, so this holds only after the step above.
    ASSERT_EQ(fuel->fuelList.size(), fuel->slotList.size());
    EXPECT_EQ(fuel->fuelList.front()->GetComponent<InventoryItemController>()->itemValue, 100);
    fuel->ResetFuelGenerator();
    EXPECT_EQ(engine::Pools::Get().Find("FuelPool")->SpawnedCount(), 0);
}

TEST_F(PickupGeneratorTest, ABladeStandsAFifthOfTheWayAndItsDamageGrowsWithItsNumber) {
    auto* blades = Make<DangerousItemGenerator>("DangerousItemGenerator");
    for (int index : {0, 6}) {
        // Damage varies from blade to blade, so each number is tried 20 times against its range.
        for (int round = 0; round < 20; ++round) {
            blades->GenerateDangerousItem({100, 0, 0}, {150, 0, 0}, index);
            auto* blade = blades->shurikenList.back()->GetComponent<ShurikenController>();
            // A fifth of the 50 between the gates is 10, giving 100 + 10.
            EXPECT_FLOAT_EQ(blade->transform().position().x, 110);
            // Number 0 allows a damage of 3 to 4, and number 6 allows 6 to 10.
            EXPECT_GE(blade->damage, index / 2 + 3);
            EXPECT_LE(blade->damage, index + 4);
        }
    }
    blades->ResetDangerousItemGenertor();
    EXPECT_TRUE(blades->shurikenList.empty());
    EXPECT_EQ(engine::Pools::Get().Find("ShurikenPool")->SpawnedCount(), 0);
}

}  // namespace
}  // namespace endless_test
