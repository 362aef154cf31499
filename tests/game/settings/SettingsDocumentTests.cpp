// The shipped settings document, and documents that are missing or broken.
#include "game/core/settings/Constants.h"
#include "game/core/settings/FirebaseSettings.h"
#include "tests/support/EngineTest.h"

#include "engine/assets/Resources.h"
#include "engine/json/JsonValue.h"

#include <fstream>
#include <set>

namespace {

using engine::LogLevel;
using namespace velmora;

class ShippedSettingsTest : public velmora_test::EngineTest {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(ResourceDir());
        result = FirebaseSettings::Load();
        ASSERT_TRUE(result) << result.error;
    }
    const FirebaseSettings& settings() const { return *result.settings; }
    SettingsLoadResult result;
};

TEST_F(ShippedSettingsTest, LoadsWithoutErrorsOrUnknownMembers) {
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    auto text = engine::Resources::Load<engine::TextAsset>("Json/Settings");
    engine::JsonDocument doc;
    ASSERT_TRUE(doc.Parse(text->text, "Json/Settings"));
    engine::ReadContext strict("Json/Settings", /*reportUnknownFields=*/true);
    FirebaseSettings reread;
    engine::FieldTable<FirebaseSettings>::Of().Read(engine::JsonIn(&doc.value(), strict, ""), reread);
    EXPECT_EQ(strict.ErrorCount(), 0) << "a misspelt member would be silently ignored";
}

TEST_F(ShippedSettingsTest, HoldsEveryCarOnceAndDrivable) {
    ASSERT_EQ(settings().CarInfoList.size(), 16u);
    std::set<int> ids, orders;
    for (const CarInfo& car : settings().CarInfoList) {
        SCOPED_TRACE(car.Name);
        ids.insert(car.Id);
        orders.insert(car.Order);
        EXPECT_TRUE(car.IsActive);
        EXPECT_FALSE(car.Name.empty());
        EXPECT_FALSE(car.PrefabName.empty());
        EXPECT_GT(car.Mass, 0);
        EXPECT_GE(car.ColorList.size(), 3u);
        EXPECT_LE(car.ColorList.size(), 6u);
        EXPECT_GT(car.FuelCapacity, 0);
        EXPECT_GT(car.FuelConsumption, 0);
        for (CarWheelType type : {CarWheelType::Front, CarWheelType::Back}) {
            const CarWheelInfo* wheel = car.GetWheel(type);
            ASSERT_NE(wheel, nullptr);
            EXPECT_GT(wheel->Mass, 0);
            EXPECT_LT(wheel->MotorInfo.MotorSpeed, 0) << "driving speeds turn the wheels clockwise";
            EXPECT_GT(wheel->MotorInfo.MotorForce, 0);
            EXPECT_GT(wheel->SuspensionInfo.Frequency, 0);
            EXPECT_GT(wheel->SuspensionInfo.DampingRatio, 0);
            EXPECT_LE(wheel->SuspensionInfo.DampingRatio, 1);
        }
        for (CarInfoBarType bar : {CarInfoBarType::Power, CarInfoBarType::Speed, CarInfoBarType::FuelCapacity,
                                   CarInfoBarType::Suspension})
            EXPECT_LE(car.GetCarInfoBarValue(bar), 100);
    }
    EXPECT_EQ(ids, (std::set<int>{Constants::CAR_ID_MINI, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                  Constants::CAR_ID_MUSTANG}));
    EXPECT_EQ(orders.size(), 16u);
    const CarInfo* first = nullptr;
    for (const CarInfo& car : settings().CarInfoList)
        if (car.Id == Constants::CAR_ID_MINI) first = &car;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPrice(), 0) << "every player owns car 1";
}

TEST_F(ShippedSettingsTest, MapsChainFromEndlessToTheLastMap) {
    ASSERT_EQ(settings().MapInfoList.size(), 4u);
    for (MapType type : kAllMapTypes) EXPECT_NE(settings().GetMapInfo(type), nullptr);
    EXPECT_NEAR(settings().GetMapInfo(MapType::Mars)->gravity, 3.71f, 0.01f);
    EXPECT_NEAR(settings().GetMapInfo(MapType::Earth)->gravity, 9.81f, 0.01f);
    EXPECT_GT(settings().GetMapInfo(MapType::Endless)->levelRequirement, 0);
    int visited = 1;
    for (const MapInfo* map = settings().GetMapInfo(MapType::Endless); (map = settings().GetNextMapInfo(map->mapType));)
        ++visited;
    EXPECT_EQ(visited, 4) << "each map's photo finish leads to the next";
}

TEST_F(ShippedSettingsTest, EconomyAndEndlessTablesArePresent) {
    EXPECT_EQ(settings().DailyBonusList.size(), 7u);
    EXPECT_FALSE(settings().CoinRewardList.empty());
    EXPECT_FALSE(settings().DifficultyLevels.empty());
    EXPECT_EQ(settings().DifficultyLevels.begin()->first, 0) << "the first gates have a difficulty";
    EXPECT_FALSE(settings().AnimatedObstacleList.empty());
    EXPECT_GT(settings().InitialCoin, 0);
    EXPECT_FALSE(settings().CrossPromotionInfo.has_value());
    EXPECT_NE(settings().ShareInfo.Link.find("example."), std::string::npos);
    EXPECT_FALSE(settings().Links.PrivacyPolicyUrl.empty());
    EXPECT_FALSE(settings().Services.PlayFabTitleId.empty());
    EXPECT_EQ(settings().Services.GooglePlayLeaderboards.size(), 4u);
}

class BrokenSettingsTest : public velmora_test::EngineTest {
protected:
    void Write(const std::string& text) {
        std::filesystem::create_directories(dataDir.path() / "Json");
        std::ofstream(dataDir.path() / "Json" / "Settings.json") << text;
        engine::Resources::SetRoot(dataDir.path());
    }
};

TEST_F(BrokenSettingsTest, AMissingDocumentIsReportedNotWaitedFor) {
    engine::Resources::SetRoot(dataDir.path());
    SettingsLoadResult result = FirebaseSettings::Load();
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("'Json/Settings'"), std::string::npos) << result.error;
    EXPECT_TRUE(log.Contains("FirebaseSettings :: the settings document 'Json/Settings' is missing", LogLevel::Error));
}

TEST_F(BrokenSettingsTest, TextThatIsNotADocumentFails) {
    for (const char* text : {"{\"InitialCoin\": 5,", "[1, 2]", ""}) {
        SCOPED_TRACE(text);
        log.Clear();
        Write(text);
        engine::Resources::UnloadUnusedAssets();
        SettingsLoadResult result = FirebaseSettings::Load();
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find("Json/Settings"), std::string::npos);
        EXPECT_TRUE(log.Contains("FirebaseSettings :: ", LogLevel::Error));
    }
}

TEST_F(BrokenSettingsTest, AMemberOfTheWrongKindIsLoggedAndTheRestLoads) {
    Write(R"({"InitialCoin": "lots", "VideoAdReward": 5, "CrossPromotionInfo": {"title": "Other"}})");
    SettingsLoadResult result = FirebaseSettings::Load();
    ASSERT_TRUE(result);
    EXPECT_EQ(result.settings->InitialCoin, 0);
    EXPECT_EQ(result.settings->VideoAdReward, 5);
    ASSERT_TRUE(result.settings->CrossPromotionInfo.has_value());
    EXPECT_EQ(result.settings->CrossPromotionInfo->title, "Other");
    EXPECT_TRUE(log.Contains("/InitialCoin", LogLevel::Error));
}

}  // namespace
