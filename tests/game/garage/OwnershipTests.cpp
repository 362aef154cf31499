// Buying and granting cars, and which locked car is cheapest.
#include "tests/game/garage/GarageTest.h"

#include <algorithm>

using namespace velmora;
using velmora_test::Car;

namespace {

using OwnershipTest = velmora_test::GarageTest;

// Buys and grants cars through the car manager and reads back the coins, the owned list and the
// cheapest locked car. The offered cars come from the settings, which the manager takes up when it
// loads, so a changed price needs a reload before the purchase. A discounted price of 0 means
// there is no discount.
struct Purchase {
    const char* name;
    int coins, coinPrice, discountedPrice;
    bool checkInventory;
    bool owned;
    int coinsLeft;
};

TEST_F(OwnershipTest, UnlockChargesThePriceOnlyWhenAskedAndAffordable) {
    const Purchase cases[] = {
        {"discounted", 1600, 1000, 600, true, true, 1000},
        {"full price", 1600, 1000, 0, true, true, 600},
        {"too few coins", 599, 1000, 600, true, false, 599},
        {"granted", 0, 1000, 0, false, true, 0},
    };
    CarManager* cars = StartCars({Car(1, 1)});
    for (const Purchase& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::Instance()->firebaseSettings.CarInfoList = {Car(1, 1), Car(2, 2, c.coinPrice, c.discountedPrice)};
        // Takes up this case's prices; the owned list is set after it, so car 2 starts out locked
        // whatever the last case bought.
        cars->LoadData();
        Common()->unlockedCarList = {1};
        SetCoins(c.coins);
        EXPECT_EQ(cars->UnlockCar(2, c.checkInventory), c.owned);
        EXPECT_EQ(cars->IsCarUnlocked(2), c.owned);
        EXPECT_EQ(Coins(), c.coinsLeft);
    }
}

TEST_F(OwnershipTest, UnlockingTwiceChargesTwiceButListsOnce) {
    CarManager* cars = StartCars({Car(1, 1), Car(2, 2, 1000, 600)});
    SetCoins(2000);
    EXPECT_TRUE(cars->UnlockCar(2, true));
    EXPECT_TRUE(cars->UnlockCar(2, true));
    // 2000 less 600 twice: the discounted price is charged, not the 1000.
    EXPECT_EQ(Coins(), 800);
    EXPECT_EQ(std::count(Common()->unlockedCarList.begin(), Common()->unlockedCarList.end(), 2), 1);

    EXPECT_FALSE(cars->UnlockCar(99, false)) << "a car that is not offered";
    EXPECT_FALSE(cars->IsCarUnlocked(99));
}

TEST_F(OwnershipTest, CheapestLockedCarGoesByChargedPriceThenOrder) {
    // Cars 2 and 3 cost the same; 3 comes first in Order though later in the settings.
    CarManager* cars = StartCars({Car(1, 1), Car(2, 3, 500), Car(3, 2, 500), Car(4, 4, 900, 450)});
    // The charged prices are 500, 500 and 450, so car 4 goes first, then 3 before 2 by Order; 0
    // means no locked car is left.
    const int expected[] = {4, 3, 2, 0};
    for (int cheapest : expected) {
        EXPECT_EQ(cars->GetCheapestLockedCarId(), cheapest);
        if (cheapest) cars->UnlockCar(cheapest, false);
    }
}

}  // namespace
