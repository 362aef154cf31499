/*
 * Checks how a record's field table drives both writing to JSON and reading from it. The first
 * test fixes the exact text written, the second reads a partial document and writes it back, and
 * the third feeds in broken input. All of them share one record that mixes plain values, enums, a
 * map, a list and an optional.
 */
#include "engine/json/Record.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <map>

using namespace engine;

namespace {

enum class MapType { Earth = 0, Mars = 1, StoneAge = 2, Endless = 3 };

struct Inner {
    int level = 1;
    static void Fields(FieldTable<Inner>& t) { t.Add("level", &Inner::level); }
};

struct Record {
    int sessionCount = 0;
    std::string version = "1.0";
    std::optional<std::string> nickname;
    MapType map = MapType::Endless;
    MapType namedMap = MapType::Earth;
    std::map<MapType, bool> unlocked;
    std::vector<Inner> levels;
    float volume = 0.5f;
    int cache = 42;
    static void Fields(FieldTable<Record>& t) {
        t.Add("sessionCount", &Record::sessionCount).Add("version", &Record::version).Add("nickname", &Record::nickname);
        // Both fields are enums, but only namedMap asks to be written by name; map is written as
        // its number.
        t.Add("map", &Record::map).Add("namedMap", &Record::namedMap, {.enumNames = true});
        t.Add("unlocked", &Record::unlocked).Add("levels", &Record::levels).Add("volume", &Record::volume);
        // Excluded applies to writing only.
        t.Add("cache", &Record::cache, {.excluded = true});
    }
};

}  // namespace

template <> struct engine::EnumNames<MapType> {
    static constexpr std::pair<MapType, const char*> entries[] = {
        {MapType::Earth, "Earth"}, {MapType::Mars, "Mars"}, {MapType::StoneAge, "StoneAge"}, {MapType::Endless, "Endless"}};
};

namespace {

TEST(RecordTest, WritesFieldsInOrderWithTheGamesRules) {
    Record r;
    r.sessionCount = 3;
    r.map = MapType::Mars;
    r.namedMap = MapType::StoneAge;
    r.unlocked = {{MapType::Endless, true}};
    r.levels = {{2}};
    // Compares the whole text, so field order counts. An empty optional is written as null, cache
    // is missing, and the map's key is a name although no option asks for it.
    EXPECT_EQ(ToJson(r),
              R"({"sessionCount":3,"version":"1.0","nickname":null,"map":1,"namedMap":"StoneAge",)"
              R"("unlocked":{"Endless":true},"levels":[{"level":2}],"volume":0.5})");
}

TEST(RecordTest, ReadingKeepsDefaultsIgnoresUnknownAndRoundTrips) {
    Record r;
    ASSERT_TRUE(FromJson(R"({"sessionCount":9,"future":{"x":1},"map":"StoneAge","nickname":"Ada",)"
                         R"("unlocked":{"Mars":true,"2":false},"cache":7})",
                         r));
    EXPECT_EQ(r.sessionCount, 9);
    EXPECT_EQ(r.version, "1.0") << "missing members keep constructor values";
    EXPECT_EQ(r.map, MapType::StoneAge) << "enums read names as well as numbers";
    EXPECT_EQ(r.nickname, "Ada");
    EXPECT_EQ(r.unlocked.at(MapType::Mars), true);
    EXPECT_EQ(r.unlocked.at(MapType::StoneAge), false);
    EXPECT_EQ(r.cache, 7) << "excluded fields are still read";

    Record back;
    ASSERT_TRUE(FromJson(ToJson(r), back));
    // The texts are compared because cache is never written: it is 7 in r but 42 in back.
    EXPECT_EQ(ToJson(back), ToJson(r));
}

TEST(RecordTest, MalformedTextIsReportedAndLeavesTheRecord) {
    LogCapture log;
    Record r;
    r.sessionCount = 5;
    EXPECT_FALSE(FromJson("{\"sessionCount\": ", r, "CommonData"));
    EXPECT_TRUE(log.Contains("CommonData: malformed JSON"));
    // A wrong value costs only its own field, but the read still answers false.
    EXPECT_FALSE(FromJson(R"({"sessionCount":"many","volume":1})", r, "CommonData"));
    EXPECT_TRUE(log.Contains("CommonData at /sessionCount: expected a number"));
    EXPECT_EQ(r.sessionCount, 5);
    EXPECT_EQ(r.volume, 1.0f) << "the rest of the record is still read";
}

}  // namespace
