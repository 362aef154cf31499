// Which cars are offered and in what order, and what a player starts with.
#include "engine/prefs/SecurePrefs.h"
#include "tests/game/garage/GarageTest.h"

#include <chrono>
#include <string>

using namespace velmora;
using velmora_test::Car;

namespace {

using CatalogueTest = velmora_test::GarageTest;

// Starts the car manager against different catalogues, app versions and saved data, and checks
// which cars come out, in what order, and what a player begins with. Most tests go through
// StartCars, which brings up the settings, the data store and the car manager in turn and can swap
// the car list before the manager reads it. The version cases keep one manager running and call
// LoadData again per row, while the share offer cases write the saved data and set the clock
// before anything starts.
TEST_F(CatalogueTest, FreshPlayerOwnsOnlyCarOneAndDrivesItUnpainted) {
    CarManager* cars = StartCars();
    EXPECT_EQ(Common()->unlockedCarList, std::vector<int>{1});
    EXPECT_EQ(cars->activeCarInfo.activeCarId, 1);
    EXPECT_FALSE(cars->activeCarInfo.colorInfo.has_value());
    ASSERT_NE(cars->GetSelectedCar(), nullptr);
    EXPECT_EQ(cars->GetSelectedCar()->Id, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(CatalogueTest, OwnsCarOneAlsoWhenSwitchedOnBeforeTheStore) {
    CarManager* cars = CarManager::Instance();
    // The manager gets three steps before the test asks for the store or the game manager, so it
    // has to cope with both turning up late.
    Step(3);
    DataManager::Instance();
    GameManager::Instance();
    ASSERT_TRUE(StepUntil([&] { return cars->IsReady(); }));
    EXPECT_TRUE(cars->IsCarUnlocked(1));
}

TEST_F(CatalogueTest, KeepsActiveCarsInAStableOrder) {
    // Enough equal orders that an unstable sort would shuffle them.
    std::vector<CarInfo> catalogue;
    std::vector<int> expected{1};
    // Ids 20 down to 2 share order 2, so the expected list keeps them as inserted: 1, 20, 19 and
    // so on to 2.
    for (int id = 20; id >= 2; --id) {
        catalogue.push_back(Car(id, 2));
        expected.push_back(id);
    }
    CarInfo retired = Car(30, 0);
    retired.IsActive = false;
    // Index 5 puts the retired car between ids 16 and 15, in the middle of the ties. Car 1,
    // appended last with order 1, must still come out first.
    catalogue.insert(catalogue.begin() + 5, retired);
    catalogue.push_back(Car(1, 1));
    CarManager* cars = StartCars(catalogue);
    EXPECT_EQ(Ids(cars->carList), expected);
    EXPECT_FALSE(cars->HasCar(30));
    ASSERT_NE(cars->GetCar(4), nullptr);
    EXPECT_EQ(cars->GetCar(4)->Order, 2);
}

struct Browse {
    int carId, next, prev;
};

TEST_F(CatalogueTest, BrowsesByOrderAndStopsAtTheEnds) {
    // Ids unlike their orders, listed out of order: the answers must come from Order alone.
    CarManager* cars = StartCars({Car(9, 5), Car(6, 1), Car(2, 2)});
    // Sorted by Order the cars run 6, 2, 9. At either end the neighbour is the car itself, so 6
    // has 6 as its previous and 9 has 9 as its next.
    const Browse cases[] = {{6, 2, 1}, {2, 9, 6}, {9, 9, 2}};
    for (const Browse& c : cases) {
        SCOPED_TRACE(c.carId);
        EXPECT_EQ(cars->GetNextCarId(c.carId), c.next);
        EXPECT_EQ(cars->GetPrevCarId(c.carId), c.prev);
    }
    // An id outside the catalogue comes back unchanged, with an error logged.
    EXPECT_EQ(cars->GetNextCarId(42), 42);
    EXPECT_TRUE(log.Contains("CarManager :: GetNextCarId :: car 42 is not offered", engine::LogLevel::Error));
}

struct Gate {
    const char* application;
    const char* activated;
    bool isActive;
    bool offered;
};

TEST_F(CatalogueTest, OffersACarFromItsActivatedVersionOn) {
    CarManager* cars = StartCars();
    // Version parts compare as numbers: as text, 2.10.0 would sort before 2.9.0 and hide the car.
    // An empty or unreadable version on either side leaves the car offered, but IsActive false
    // hides it regardless.
    const Gate cases[] = {
        {"2.2.9", "2.3.0", true, false}, {"2.3.0", "2.3.0", true, true}, {"2.3.1", "2.3.0", true, true},
        {"2.10.0", "2.9.0", true, true}, {"2.2.9", "", true, true},      {"2.2.9", "soon", true, true},
        {"beta", "2.3.0", true, true},   {"2.3.0", "", false, false},
    };
    for (const Gate& c : cases) {
        SCOPED_TRACE(std::string(c.application) + " / '" + c.activated + "'");
        CarInfo gated = Car(3, 2);
        gated.ActivatedVersion = c.activated;
        gated.IsActive = c.isActive;
        GameManager::Instance()->firebaseSettings.CarInfoList = {Car(1, 1), gated};
        platform->version = c.application;
        cars->LoadData();
        EXPECT_EQ(cars->HasCar(3), c.offered);
        EXPECT_TRUE(cars->HasCar(1));
    }
}

struct ShareOffer {
    const char* name;
    const char* common;
    long long activationDate;
};

// GoogleTest uses this to print a parameter; without it the struct would be dumped as raw bytes,
// pointers included.
void PrintTo(const ShareOffer& c, std::ostream* out) { *out << c.name; }

const long long kNow = 1700000000;

class ShareOfferTest : public velmora_test::GarageTest, public ::testing::WithParamInterface<ShareOffer> {};

TEST_P(ShareOfferTest, StartsOnceWhileItsCarIsStillToBeWon) {
    engine::SecurePrefs::SetString("CommonData", GetParam().common);
    // The extra 700 ms must be cut off: the expected date is kNow itself, where rounding would
    // give 1700000001.
    platform->now = PlatformInfo::Clock::time_point(std::chrono::seconds(kNow) + std::chrono::milliseconds(700));
    StartCars([](FirebaseSettings& s) { s.ShareInfo.CarId = 13; });
    EXPECT_EQ(Common()->shareAndUnlockActivationDate, GetParam().activationDate);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShareOfferTest,
    ::testing::Values(ShareOffer{"FirstTimeStartsNow", R"({"unlockedCarList":[1]})", kNow},
                      ShareOffer{"CarAlreadyOwned", R"({"unlockedCarList":[1,13]})", 0},
                      ShareOffer{"AlreadyStarted", R"({"unlockedCarList":[1],"shareAndUnlockActivationDate":42})", 42}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
