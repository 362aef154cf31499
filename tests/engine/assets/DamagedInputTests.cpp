// Damaged documents and numbers out of range: each is refused with a message naming the file and place,
// and nothing undefined happens on the way (these ran under the sanitizers when they were found).
#include "engine/json/Codecs.h"
#include "engine/json/Record.h"
#include "tests/engine/assets/AssetsFixture.h"

#include <map>
#include <string>

using namespace engine;

namespace {

enum class Shade { Light = 0, Dark = 1 };

// The wheel is not strict itself. Its range matters because a bad radius must also count against
// the car that holds it.
struct Wheel {
    float radius = 0.5f;
    static void Fields(FieldTable<Wheel>& t) { t.Add("radius", &Wheel::radius, {.min = 0.01, .max = 10}); }
};

struct Car {
    std::string name;
    float mass = 1;
    std::vector<Wheel> wheels;
    static void Fields(FieldTable<Car>& t) {
        t.Add("name", &Car::name).Add("mass", &Car::mass, {.min = 0.1, .max = 1e4}).Add("wheels", &Car::wheels);
        // Require checks the record as a whole, after its single fields can all be right. Strict
        // makes any fault inside the car, a wheel's included, reject the whole car instead of
        // keeping defaults for the bad parts.
        t.Require([](const Car& c) { return !c.wheels.empty(); }, "a car needs wheels").Strict();
    }
};

// Holds one field for each kind of limit under test. The defaults of coins and level are not zero,
// so a field that was wrongly cleared shows up.
struct Settings {
    int coins = 7;
    uint8_t level = 1;
    int64_t wide = 0;
    float scale = 1;
    Shade shade = Shade::Light;
    Vector2 anchor;
    std::map<int, int> byNumber;
    std::vector<Car> cars;
    static void Fields(FieldTable<Settings>& t) {
        // level declares no range, so the limits of uint8_t, 0 to 255, are what refuse 300.
        t.Add("coins", &Settings::coins, {.min = 0, .max = 999999}).Add("level", &Settings::level);
        t.Add("wide", &Settings::wide).Add("scale", &Settings::scale).Add("shade", &Settings::shade);
        // The range applies to each coordinate by itself, so an error names the index, as in
        // /anchor/1.
        t.Add("anchor", &Settings::anchor, {.min = -100, .max = 100}).Add("byNumber", &Settings::byNumber);
        t.Add("cars", &Settings::cars);
    }
};

}  // namespace

// A specialization must stand in a namespace that encloses engine, so the unnamed namespace is
// closed around it. Keep it ahead of the code that reads or writes Shade.
template <> struct engine::EnumNames<Shade> {
    static constexpr std::pair<Shade, const char*> entries[] = {{Shade::Light, "Light"}, {Shade::Dark, "Dark"}};
};

namespace {

struct DamagedCase {
    const char* what;
    std::string document;
    std::string message;  // what the log must say
};

// Puts balanced arrays under "a" and then adds more text: Nested(2, ", \"b\": 1") gives {"a":
// [[]], "b": 1}. The member after the arrays makes the reader meet something valid once the deep
// part is over.
std::string Nested(int depth, const std::string& after) {
    return "{\"a\": " + std::string(size_t(depth), '[') + std::string(size_t(depth), ']') + after + "}";
}

// The parameter comes through the interface class because the fixture already has EngineTest as
// its base.
class DamagedRecordTest : public velmora_test::EngineTest, public ::testing::WithParamInterface<DamagedCase> {};

// The value keeps what it had, the read answers false, and the log names the file and the JSON path.
TEST_P(DamagedRecordTest, IsRefusedWithItsPlace) {
    Settings s;
    // The third argument is only a label for messages; it is the prefix the expected texts begin
    // with.
    EXPECT_FALSE(FromJson(GetParam().document, s, "Json/Settings"));
    EXPECT_TRUE(log.Contains(GetParam().message, LogLevel::Error)) << GetParam().what;
    // The first document sets coins to 5 before its bad number, so 7 here shows that a malformed
    // document is not applied in part.
    EXPECT_EQ(s.coins, 7);
    EXPECT_EQ(s.level, 1);
    EXPECT_EQ(s.shade, Shade::Light);
}

// Messages are matched as parts of the log, so some cases give only the telling piece. A declared
// range and the field's type are separate limits: 1e300 fits a double but not a float, and
// 18446744073709551615 is beyond a signed 64-bit number and is printed in its rounded double form.
// The 300 open braces are never closed, yet the depth limit must be what is reported.
INSTANTIATE_TEST_SUITE_P(
    Documents, DamagedRecordTest,
    ::testing::Values(
        DamagedCase{"a number beyond a double", R"({"coins": 5,
            "scale": -1e400})", "Json/Settings: malformed JSON: [json.exception.out_of_range.406] number overflow parsing '-1e400' at line 2"},
        DamagedCase{"deep nesting, then a member", Nested(100000, ", \"b\": 1"),
                    "Json/Settings: malformed JSON: arrays and objects nest deeper than 200 levels at line 1"},
        DamagedCase{"deep objects", std::string(300, '{'), "nest deeper than 200 levels"},
        DamagedCase{"above the declared range", R"({"coins": 1e20})", "Json/Settings at /coins: 1e+20 is out of range (allowed: 0 to 999999)"},
        DamagedCase{"below the declared range", R"({"coins": -1})", "Json/Settings at /coins: -1 is out of range"},
        DamagedCase{"beyond the field's type", R"({"level": 300})", "Json/Settings at /level: 300 does not fit this whole-number field (0 to 255)"},
        DamagedCase{"beyond 64 bits", R"({"wide": 1e19})", "Json/Settings at /wide: 1e+19 does not fit"},
        DamagedCase{"beyond 64 bits, unsigned", R"({"wide": 18446744073709551615})", "at /wide: 1.8446744073709552e+19 does not fit"},
        DamagedCase{"beyond a float", R"({"scale": 1e300})", "Json/Settings at /scale: 1e+300 is too large for this field"},
        DamagedCase{"an enum beyond its type", R"({"shade": 1e12})", "Json/Settings at /shade: 1000000000000 does not fit"},
        DamagedCase{"a coordinate out of range", R"({"anchor": [0, 1e30]})", "Json/Settings at /anchor/1: 1e+30 is out of range"},
        DamagedCase{"a map key beyond an int", R"({"byNumber": {"1e20": 1, "99999999999": 2}})", "at /byNumber/1e20: unknown key '1e20'"},
        DamagedCase{"a map key that is no number", R"({"byNumber": {"12abc": 1}})", "unknown key '12abc'"}),
    [](const auto& info) {
        std::string name = info.param.what;
        // Test names may hold only letters, digits and underscores, so "beyond 64 bits, unsigned"
        // becomes "beyond_64_bits__unsigned". The cast matters because isalnum is undefined for
        // negative char values.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

using StrictRecordTest = velmora_test::EngineTest;

// One bad car is left out, not kept as a car of defaults; the others stay, in order.
TEST_F(StrictRecordTest, AFaultyRecordIsLeftOutOfItsList) {
    Settings s;
    // B's mass is below 0.1, C has no wheels, and D's radius fits a float but is above 10. A and E
    // stay because an empty wheel object is valid and keeps the default radius. One fault makes
    // the read answer false, though the good cars are kept.
    EXPECT_FALSE(FromJson(R"({"cars": [{"name": "A", "wheels": [{}]}, {"name": "B", "mass": 0, "wheels": [{}]},
        {"name": "C"}, {"name": "D", "wheels": [{"radius": 3e38}]}, {"name": "E", "wheels": [{}, {}]}]})", s, "Cars"));
    ASSERT_EQ(s.cars.size(), 2u);
    EXPECT_EQ(s.cars[0].name, "A");
    EXPECT_EQ(s.cars[1].name, "E");
    EXPECT_TRUE(log.Contains("Cars at /cars/1/mass: 0 is out of range (allowed: 0.1 to 10000)"));
    EXPECT_TRUE(log.Contains("Cars at /cars/2: a car needs wheels"));
    // Places count positions in the document, not in the shortened list: D is still /cars/3 after
    // B and C were dropped.
    EXPECT_TRUE(log.Contains("Cars at /cars/3/wheels/0/radius: 3e+38 is out of range"));
    EXPECT_TRUE(log.Contains("Cars at /cars/3: the record is left out"));
}

// Real documents nest a handful of levels: the limit leaves room for far more.
TEST_F(StrictRecordTest, NestingUpToTheLimitStillReads) {
    JsonDocument doc;
    // The limit is inclusive: exactly kMaxJsonDepth levels must still parse.
    EXPECT_TRUE(doc.Parse(std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']'), "deep"));
    // Brackets inside a string are text and must not count as nesting, even 500 of them.
    EXPECT_TRUE(doc.Parse(R"({"text": ")" + std::string(500, '[') + R"("})", "brackets inside a string"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

using DamagedPrefabTest = velmora_test::AssetsTest;

TEST_F(DamagedPrefabTest, ANumberBeyondADoubleIsAMalformedDocumentNotAnAbort) {
    Write("Prefabs/Big.json", "{\"name\": \"Big\",\n \"position\": [-1e400, 0, 0]}");
    EXPECT_EQ(Resources::Load<Prefab>("Prefabs/Big"), nullptr);
    EXPECT_TRUE(log.Contains("Big.json: malformed JSON", LogLevel::Error));
    EXPECT_TRUE(log.Contains("number overflow parsing '-1e400' at line 2", LogLevel::Error));
}

// A layer number becomes a shift of a collision mask: past 31 that is undefined.
TEST_F(DamagedPrefabTest, ALayerNumberOutsideTheMaskIsRefused) {
    Write("Prefabs/Layered.json", R"({"name": "Layered", "layer": 1e20})");
    // Only the layer is refused: the object is still built and stays on layer 0.
    GameObject* object = Instantiate("Prefabs/Layered");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->layer, 0);
    EXPECT_TRUE(log.Contains("Layered.json at /layer: layer 1e+20 is out of range (allowed: 0 to 31)", LogLevel::Error));
}

}  // namespace
