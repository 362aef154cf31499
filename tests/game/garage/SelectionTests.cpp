// The selected car and paint: what is stored, what survives a restart, and what a damaged entry does.
#include "engine/prefs/SecurePrefs.h"
#include "tests/game/garage/GarageTest.h"

#include <string>

using namespace velmora;
using engine::SecurePrefs;
using velmora_test::Car;

namespace {

using SelectionTest = velmora_test::GarageTest;

// Selects cars, relaunches and compares both the stored text and the selection read back from it.
// Damaged text is written straight into the secure prefs and loaded, which must give car 1 without
// paint and an error in the log. A well-formed id that is not on offer is kept instead, and only
// looking up its car gives nothing. Entries meant for the first load are written before the
// managers start.
struct Stored {
    ActiveCarInfo selection;
    const char* text;
};

TEST_F(SelectionTest, SelectionIsStoredAtOnceAndComesBackAfterARestart) {
    const Stored cases[] = {
        {{2, CarColorInfo{ColorType::Blue, {0.5f, 0.25f, 2.0f}}},
         R"({"activeCarId":2,"colorInfo":{"ColorType":3,"ColorInfo":{"Hue":0.5,"Saturation":0.25,"Brightness":2.0}}})"},
        {{3, std::nullopt}, R"({"activeCarId":3,"colorInfo":null})"},
    };
    for (const Stored& c : cases) {
        SCOPED_TRACE(c.text);
        RelaunchWithoutSaving();  // each case on a fresh launch
        CarManager* cars = StartCars({Car(1, 1), Car(2, 2), Car(3, 3)});
        ActiveCarInfo browsing = c.selection;
        cars->SelectCar(browsing);
        browsing.activeCarId = 1;  // the garage goes on changing its own copy
        // The manager holds its own copy, so the change to 1 above does not reach it.
        EXPECT_EQ(cars->activeCarInfo.activeCarId, c.selection.activeCarId);
        // The whole text is compared, so the order of the keys, the paint's number and the form of
        // the figures are all part of the stored format.
        EXPECT_EQ(SecurePrefs::GetString("ActiveCarInfo"), c.text);

        // Nothing is saved on the way out, so only what SelectCar itself wrote can come back.
        RelaunchWithoutSaving();
        cars = StartCars({Car(1, 1), Car(2, 2), Car(3, 3)});
        EXPECT_EQ(cars->activeCarInfo.activeCarId, c.selection.activeCarId);
        // An ASSERT, because the lines below read through the optional.
        ASSERT_EQ(cars->activeCarInfo.colorInfo.has_value(), c.selection.colorInfo.has_value());
        if (c.selection.colorInfo) {
            EXPECT_EQ(cars->activeCarInfo.colorInfo->ColorType, c.selection.colorInfo->ColorType);
            EXPECT_EQ(cars->activeCarInfo.colorInfo->ColorInfo.Brightness, c.selection.colorInfo->ColorInfo.Brightness);
        }
        EXPECT_EQ(cars->GetSelectedCar()->Id, c.selection.activeCarId);
    }
}

struct Damaged {
    const char* name;
    const char* text;
};

TEST_F(SelectionTest, DamagedSelectionFallsBackToCarOneAndKeepsEverythingElse) {
    const Damaged cases[] = {
        {"not JSON", "{\"activeCarId\":2,"},
        {"empty", ""},
        {"a list", "[2]"},
        {"id of the wrong kind", R"({"activeCarId":"two","colorInfo":null})"},
        {"paint of the wrong kind", R"({"activeCarId":2,"colorInfo":7})"},
        {"paint outside the palette",
         R"({"activeCarId":2,"colorInfo":{"ColorType":42,"ColorInfo":{"Hue":0,"Saturation":1,"Brightness":1}}})"},
    };
    // Written before the start, so that the manager loads both cars as owned and seven sessions.
    SecurePrefs::SetString("CommonData", R"({"unlockedCarList":[1,2],"sessionCount":7})");
    CarManager* cars = StartCars({Car(1, 1), Car(2, 2)});
    SetCoins(350);
    for (const Damaged& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, or the first case's error would satisfy all the later ones.
        log.Clear();
        SecurePrefs::SetString("ActiveCarInfo", c.text);
        cars->LoadData();
        EXPECT_TRUE(log.Contains("the stored entry 'ActiveCarInfo' is not a valid car selection", engine::LogLevel::Error));
        EXPECT_EQ(cars->activeCarInfo.activeCarId, 1);
        // Car and paint fall back together: car 2 is on offer in the last two cases, yet its bad
        // paint alone brings back car 1.
        EXPECT_FALSE(cars->activeCarInfo.colorInfo.has_value());
        EXPECT_EQ(SecurePrefs::GetString("ActiveCarInfo"), c.text) << "left for the next selection to replace";
    }
    // Checked after the whole loop, so none of the damaged loads has touched the owned cars, the
    // sessions or the coins.
    EXPECT_EQ(Common()->unlockedCarList, (std::vector<int>{1, 2}));
    EXPECT_EQ(Common()->sessionCount, 7);
    EXPECT_EQ(Coins(), 350);
    EXPECT_EQ(Ids(cars->carList), (std::vector<int>{1, 2}));
}

TEST_F(SelectionTest, SelectedCarNoLongerOfferedStaysStoredAndReadsAsNone) {
    // Valid JSON with an id missing from the list is not damage, so no error is logged and the
    // text stays.
    const std::string stored = R"({"activeCarId":9,"colorInfo":null})";
    SecurePrefs::SetString("ActiveCarInfo", stored);
    CarManager* cars = StartCars({Car(1, 1), Car(2, 2)});
    EXPECT_EQ(cars->activeCarInfo.activeCarId, 9);
    EXPECT_EQ(cars->GetSelectedCar(), nullptr);
    EXPECT_EQ(SecurePrefs::GetString("ActiveCarInfo"), stored);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
