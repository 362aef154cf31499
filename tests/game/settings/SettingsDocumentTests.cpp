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

// Loads the repository's settings document before each test. The load is asserted in SetUp, so
// when it fails the test body is skipped and settings() is not called on an empty result.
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

// The document is read twice. The fixture's load must have logged no error, and the second read
// uses a strict context that counts members no field claims, which an ordinary load passes over.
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
    // The count works together with the sets below: a set drops repeats, so with 16 records a
    // shared order number would leave at most 15 entries in orders.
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
            // Fatal, since the checks below dereference the wheel. It ends the whole test, so cars
            // later in the list go unchecked until this one has both wheels.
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
    // The condition steps to the next map before testing it, so the starting map is counted by the
    // initial 1. Three successful steps bring visited to 4, and the null after the last map ends
    // the loop.
    for (const MapInfo* map = settings().GetMapInfo(MapType::Endless); (map = settings().GetNextMapInfo(map->mapType));)
        ++visited;
    EXPECT_EQ(visited, 4) << "each map's photo finish leads to the next";
}

TEST_F(ShippedSettingsTest, EconomyAndEndlessTablesArePresent) {
    EXPECT_EQ(settings().DailyBonusList.size(), 7u);
    EXPECT_FALSE(settings().CoinRewardList.empty());
    EXPECT_FALSE(settings().DifficultyLevels.empty());
    // The table iterates in rising key order, so the first entry has the lowest key. Were that 5,
    // gates 0 to 4 would have no entry at or below them.
    EXPECT_EQ(settings().DifficultyLevels.begin()->first, 0) << "the first gates have a difficulty";
    EXPECT_FALSE(settings().AnimatedObstacleList.empty());
    EXPECT_GT(settings().InitialCoin, 0);
    EXPECT_FALSE(settings().CrossPromotionInfo.has_value());
    EXPECT_NE(settings().ShareInfo.Link.find("example."), std::string::npos);
    EXPECT_FALSE(settings().Links.PrivacyPolicyUrl.empty());
    EXPECT_FALSE(settings().Services.PlayFabTitleId.empty());
    EXPECT_EQ(settings().Services.GooglePlayLeaderboards.size(), 4u);
}

// Loads nothing by itself: each test sets up its own root and calls Load, so a failed result can
// be examined.
class BrokenSettingsTest : public velmora_test::EngineTest {
protected:
    void Write(const std::string& text) {
        std::filesystem::create_directories(dataDir.path() / "Json");
        // The stream is a temporary that closes at the end of this statement, so the text is
        // written out before anything loads it. Opening truncates the file, so a repeated Write
        // replaces the document.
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
    // One text for each way to fail: an object cut off before its closing brace, well-formed JSON
    // whose top level is an array, and no text at all.
    for (const char* text : {"{\"InitialCoin\": 5,", "[1, 2]", ""}) {
        SCOPED_TRACE(text);
        log.Clear();
        Write(text);
        // All rounds use the same resource path, so the text loaded in the previous round is
        // dropped from the cache to make this load read the new file.
        engine::Resources::UnloadUnusedAssets();
        SettingsLoadResult result = FirebaseSettings::Load();
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find("Json/Settings"), std::string::npos);
        EXPECT_TRUE(log.Contains("FirebaseSettings :: ", LogLevel::Error));
    }
}

TEST_F(BrokenSettingsTest, AMemberOfTheWrongKindIsLoggedAndTheRestLoads) {
    // The string under InitialCoin is logged and the field keeps 0, yet the load succeeds and the
    // members after it are still read. The object given for CrossPromotionInfo fills the optional.
    Write(R"({"InitialCoin": "lots", "VideoAdReward": 5, "CrossPromotionInfo": {"title": "Other"}})");
    SettingsLoadResult result = FirebaseSettings::Load();
    ASSERT_TRUE(result);
    EXPECT_EQ(result.settings->InitialCoin, 0);
    EXPECT_EQ(result.settings->VideoAdReward, 5);
    ASSERT_TRUE(result.settings->CrossPromotionInfo.has_value());
    EXPECT_EQ(result.settings->CrossPromotionInfo->title, "Other");
    EXPECT_TRUE(log.Contains("/InitialCoin", LogLevel::Error));
}

// A car record as the settings hold one, with one member replaced.
std::string Car(int id, const std::string& member = "") {
    std::string car = "{\"Id\": " + std::to_string(id) + R"(, "Name": "Car)" + std::to_string(id) +
                      R"(", "Mass": 5, "FuelCapacity": 30, "FuelConsumption": 20, "Wheels": [
        {"WheelType": "Front", "Mass": 1, "SuspensionInfo": {"Frequency": 3, "DampingRatio": 0.5}},
        {"WheelType": "Back", "Mass": 1}])";
    // The extra member is appended, not substituted, so a name can occur twice. With "Mass": 0 the
    // record holds Mass 5 and later Mass 0, and the cases below rely on the later one being taken.
    return car + (member.empty() ? "" : ", " + member) + "}";
}

struct OutOfRange {
    const char* what;
    std::string member;   // replaces the car's own
    std::string message;  // the error naming its place
};

// Each was accepted without a word: a car that cannot drive, a tank that wraps or empties at once.
TEST_F(BrokenSettingsTest, ACarOutOfRangeIsLeftOutWithItsPlaceNamed) {
    // Index 1 in each path is the second of the three cars. 2147483648 is one more than the
    // largest 32-bit int, so it has to be refused before it is narrowed. Missing wheels concern
    // the whole record, so that path ends at the car.
    const OutOfRange cases[] = {
        {"a tank past an int", R"("FuelCapacity": 2147483648)", "at /CarInfoList/1/FuelCapacity: 2147483648 is out of range (allowed: 1 to 1000000)"},
        {"no mass", R"("Mass": 0)", "at /CarInfoList/1/Mass: 0 is out of range (allowed: 0.01 to 10000)"},
        {"a negative mass", R"("Mass": -5)", "at /CarInfoList/1/Mass: -5 is out of range"},
        {"no wheels", R"("Wheels": [])", "at /CarInfoList/1: a car needs a front and a back wheel"},
        {"a tank empty at 1 m", R"("FuelConsumption": 0)", "at /CarInfoList/1/FuelConsumption: 0 is out of range"},
        {"a spring of 1e30 Hz", R"("Wheels": [{"WheelType": "Front", "SuspensionInfo": {"Frequency": 1e30}}, {"WheelType": "Back"}])",
         "at /CarInfoList/1/Wheels/0/SuspensionInfo/Frequency: 1e+30 is out of range (allowed: 0.01 to 30)"},
    };
    for (const OutOfRange& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        // The faulty car sits between two good ones, which shows that reading goes on after it.
        // The list then closes up: car 3 moves from index 2 to index 1.
        Write(R"({"CarInfoList": [)" + Car(1) + ", " + Car(2, c.member) + ", " + Car(3) + "]}");
        engine::Resources::UnloadUnusedAssets();
        SettingsLoadResult result = FirebaseSettings::Load();
        ASSERT_TRUE(result);
        EXPECT_TRUE(log.Contains("Json/Settings " + c.message, LogLevel::Error));
        EXPECT_TRUE(log.Contains("Json/Settings at /CarInfoList/1: the record is left out", LogLevel::Error));
        ASSERT_EQ(result.settings->CarInfoList.size(), 2u) << "the other cars stay";
        EXPECT_EQ(result.settings->CarInfoList[1].Id, 3);
    }
}

TEST_F(BrokenSettingsTest, NumbersOutOfRangeAreLoggedWithTheirPlace) {
    // Here only the number is dropped, unlike a car, where one bad member removes the whole
    // record. 1e20 fits a double, so the document parses and the range check is what refuses it.
    Write(R"({"InitialCoin": 1e20, "VideoAdReward": 5})");
    SettingsLoadResult result = FirebaseSettings::Load();
    ASSERT_TRUE(result);
    EXPECT_EQ(result.settings->InitialCoin, 0) << "the value stays as if the member were missing";
    EXPECT_EQ(result.settings->VideoAdReward, 5);
    EXPECT_TRUE(log.Contains("Json/Settings at /InitialCoin: 1e+20 is out of range (allowed: 0 to 999999)", LogLevel::Error));
}

// This stopped start-up for good on the loading screen, naming neither file nor place.
TEST_F(BrokenSettingsTest, ANumberBeyondADoubleIsAMalformedDocumentWithItsLine) {
    Write("{\"VideoAdReward\": 5,\n \"InitialCoin\": 1e400}");
    SettingsLoadResult result = FirebaseSettings::Load();
    EXPECT_FALSE(result);
    EXPECT_TRUE(log.Contains("Json/Settings: malformed JSON", LogLevel::Error));
    EXPECT_TRUE(log.Contains("number overflow parsing '1e400' at line 2", LogLevel::Error));
}

}  // namespace
