// Lookups of the settings document and of its car records.
#include "game/core/GameManager.h"
#include "game/core/settings/FirebaseSettings.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace velmora;
using SettingsLookupTest = velmora_test::EngineTest;

// Parses the text directly, with no resource root involved. The check is an EXPECT because a fatal
// assertion cannot be used in a function that returns a value; after a failure the caller goes on
// with default settings.
FirebaseSettings Parsed(const char* text) {
    SettingsLoadResult result = FirebaseSettings::Parse(text, "test");
    EXPECT_TRUE(result) << result.error;
    return result ? *result.settings : FirebaseSettings{};
}

TEST_F(SettingsLookupTest, MapLookupsTakeTheFirstMatchAndFollowOrder) {
    // A map may be given by name or number; the 1 here reads as Mars. The next map goes from order
    // 1 to 2 to 3. The Earth record with order 9 is not returned after StoneAge's 3, so a gap in
    // the orders ends the chain.
    FirebaseSettings s = Parsed(R"({"MapInfoList": [
        {"order": 1, "mapType": "Earth", "gravity": 9.81},
        {"order": 2, "mapType": 1, "gravity": 3.71},
        {"order": 9, "mapType": "Earth", "gravity": 1.0},
        {"order": 3, "mapType": "StoneAge"}]})");
    EXPECT_FLOAT_EQ(s.GetMapInfo(MapType::Earth)->gravity, 9.81f) << "document order, first wins";
    EXPECT_EQ(s.GetNextMapInfo(MapType::Earth)->mapType, MapType::Mars);
    EXPECT_EQ(s.GetNextMapInfo(MapType::Mars)->mapType, MapType::StoneAge);
    EXPECT_EQ(s.GetNextMapInfo(MapType::StoneAge), nullptr) << "highest order";
    EXPECT_EQ(s.GetMapInfo(MapType::Endless), nullptr);
    EXPECT_EQ(s.GetNextMapInfo(MapType::Endless), nullptr) << "a map not in the list";
}

TEST_F(SettingsLookupTest, TestParametersMatchKeysExactly) {
    FirebaseSettings s = Parsed(R"({"ABTestParameters": [
        {"Key": "CameraSize", "Value": "12"}, {"Key": "CameraSize", "Value": "99"},
        {"Key": "CameraPosX", "Value": "-3"}, {"Key": "Bad", "Value": "12a"}]})");
    ASSERT_NE(s.GetABTestParameter("CameraSize"), nullptr);
    EXPECT_EQ(s.GetABTestParameter("CameraSize")->GetValueInt(), 12);
    EXPECT_EQ(s.GetABTestParameter("CameraPosX")->GetValueInt(), -3);
    EXPECT_EQ(s.GetABTestParameter("camerasize"), nullptr);
    // The whole text has to be a number: 12a gives no value and an error naming the key, not 12.
    // The raw string can still be read.
    EXPECT_EQ(s.GetABTestParameter("Bad")->GetValueInt(), std::nullopt);
    EXPECT_EQ(s.GetABTestParameter("Bad")->GetValueString(), "12a");
    EXPECT_TRUE(log.Contains("'Bad'", engine::LogLevel::Error));
}

TEST_F(SettingsLookupTest, MissingMembersKeepConstructorValues) {
    // The keys are text in JSON but ints in the table, and they come out in rising order although
    // 30 is written first. An empty object still makes an entry.
    FirebaseSettings s = Parsed(R"({"DifficultyLevels": {"30": {"GapDistance": 6}, "0": {}, "10": {}},
                                   "CrossPromotionInfo": null})");
    EXPECT_TRUE(s.CarInfoList.empty() && s.MapInfoList.empty() && s.ABTestParameters.empty());
    EXPECT_FALSE(s.CrossPromotionInfo.has_value());
    EXPECT_EQ(s.GetMinVersion(), "");
    std::vector<int> keys;
    for (const auto& [key, difficulty] : s.DifficultyLevels) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int>{0, 10, 30}));
    EXPECT_FLOAT_EQ(s.DifficultyLevels.at(30).GapDistance, 6);
}

TEST_F(SettingsLookupTest, AMemberLeftOutIsToldApartFromOneSetToZeros) {
    FirebaseSettings s = Parsed(R"({"AdInfo": {"AdShowMinValue": 0}, "CrossPromotionInfo": null, "InitialCoin": 0})");
    EXPECT_TRUE(s.IsSet("AdInfo"));
    EXPECT_TRUE(s.IsSet("InitialCoin"));
    EXPECT_FALSE(s.IsSet("WatchForReward")) << "left out: its zeros are no setting";
    EXPECT_FALSE(s.IsSet("CrossPromotionInfo")) << "null sets nothing";
    // Both numbers are 0, so comparing values cannot tell the two cases apart; only IsSet can.
    EXPECT_EQ(s.AdInfo.AdShowMinValue, s.WatchForReward.Distance);
}

TEST_F(SettingsLookupTest, TheMapWithoutAnArgumentIsTheSelectedOne) {
    GameManager* game = GameManager::Instance();
    game->firebaseSettings =
        Parsed(R"({"MapInfoList": [{"order": 1, "mapType": "Earth"}, {"order": 2, "mapType": "Mars"}]})");
    // The lookup without an argument follows the manager's mapType at the time of the call, so
    // changing the field is enough and no new parse is needed.
    game->mapType = MapType::Mars;
    ASSERT_NE(game->firebaseSettings.GetMapInfo(), nullptr);
    EXPECT_EQ(game->firebaseSettings.GetMapInfo()->order, 2);
    game->mapType = MapType::Endless;
    EXPECT_EQ(game->firebaseSettings.GetMapInfo(), nullptr);
}

struct PriceCase {
    int coinPrice, discountedPrice, price;
    bool discount;
};

TEST_F(SettingsLookupTest, PriceAndDiscountFollowTheirTwoRules) {
    // A discounted price above 0 is the price charged, so 0 and -5 fall back to 1000 while 1500 is
    // taken although it is higher. A discount is reported only when that price is also below the
    // coin price: 600 counts, 1000 and 1500 do not.
    const PriceCase cases[] = {{1000, 0, 1000, false},    {1000, 600, 600, true},    {1000, 1000, 1000, false},
                               {1000, -5, 1000, false},   {1000, 1500, 1500, false}};
    for (const PriceCase& c : cases) {
        CarInfo car;
        car.CoinPrice = c.coinPrice;
        car.DiscountedPrice = c.discountedPrice;
        SCOPED_TRACE(c.discountedPrice);
        EXPECT_EQ(car.GetPrice(), c.price);
        EXPECT_EQ(car.HasDiscount(), c.discount);
    }
}

TEST_F(SettingsLookupTest, CarRatingsWheelsAndExhaust) {
    FirebaseSettings s = Parsed(R"({"CarInfoList": [{"Id": 4, "Power": 75, "Speed": 60, "FuelCapacity": 30,
        "Suspension": 45, "Wheels": [{"WheelType": "Back", "Mass": 2}, {"WheelType": 1, "Mass": 3}],
        "ColorList": [{"ColorType": "Turquoise", "ColorInfo": {"Hue": 40, "Saturation": 1, "Brightness": 0.5}}]}]})");
    const CarInfo& car = s.CarInfoList.at(0);
    EXPECT_EQ(car.GetCarInfoBarValue(CarInfoBarType::Power), 75);
    EXPECT_EQ(car.GetCarInfoBarValue(CarInfoBarType::Speed), 60);
    EXPECT_EQ(car.GetCarInfoBarValue(CarInfoBarType::FuelCapacity), 30);
    EXPECT_EQ(car.GetCarInfoBarValue(CarInfoBarType::Suspension), 45);
    // 4 matches none of the four ratings above and reads as 0.
    EXPECT_EQ(car.GetCarInfoBarValue(CarInfoBarType(4)), 0);
    // The rate is the Power rating as a fraction of 100: 75 gives 0.75.
    EXPECT_FLOAT_EQ(car.GetExhaustRate(), 0.75f);
    ASSERT_NE(car.GetWheel(CarWheelType::Back), nullptr);
    EXPECT_FLOAT_EQ(car.GetWheel(CarWheelType::Back)->Mass, 2) << "first of its kind";
    // The second wheel's type 1 also means Back, so the record has two back wheels and no front
    // one.
    EXPECT_EQ(car.GetWheel(CarWheelType::Front), nullptr);
    EXPECT_EQ(car.ColorList.at(0).ColorType, ColorType::Turquoise);
    EXPECT_FLOAT_EQ(car.ColorList.at(0).ColorInfo.Brightness, 0.5f);
}

}  // namespace
