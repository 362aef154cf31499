// The JSON reader and the record codecs: every kind of field a record can declare, read from any text.
// Seeds (first byte in hex, or - for none; globs from the repository, @samples: a short game run):
// seeds: - resources/**/*.json
#include "engine/core/Math.h"
#include "engine/json/Codecs.h"
#include "engine/json/Record.h"
#include "fuzz/FuzzSupport.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Kind { Plain = 0, Fancy = 1 };

// Used in Everything on its own, in a list and as a map value, so one field table is read at three
// kinds of nesting.
struct Inner {
    int count = 0;
    float share = 0;
    static void Fields(engine::FieldTable<Inner>& t) {
        t.Add("count", &Inner::count, {.min = 0, .max = 100}).Add("share", &Inner::share).Strict();
    }
};

struct Everything {
    bool flag = false;
    int8_t small = 0;
    int number = 0;
    uint32_t unsignedNumber = 0;
    int64_t wide = 0;
    float real = 0;
    double precise = 0;
    std::string text;
    // Keeps an absent text apart from an empty one, which a plain string cannot.
    std::optional<std::string> maybe;
    Kind kind = Kind::Plain;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Color color;
    std::vector<int> numbers;
    // A vector of bool hands out proxy objects instead of bool references, so it tests a path that
    // the list of int does not.
    std::vector<bool> flags;
    std::vector<Inner> inners;
    // JSON object keys are text, so the int keys here and the Kind keys below have to be
    // converted, unlike those of byName.
    std::map<int, std::string> byNumber;
    std::map<Kind, Inner> byKind;
    std::map<std::string, std::vector<float>> byName;
    Inner inner;
    static void Fields(engine::FieldTable<Everything>& t) {
        using E = Everything;
        t.Add("flag", &E::flag).Add("small", &E::small).Add("number", &E::number, {.min = -5, .max = 5});
        t.Add("unsignedNumber", &E::unsignedNumber).Add("wide", &E::wide).Add("real", &E::real);
        t.Add("precise", &E::precise).Add("text", &E::text).Add("maybe", &E::maybe).Add("kind", &E::kind);
        t.Add("v2", &E::v2, {.min = -10, .max = 10}).Add("v3", &E::v3).Add("color", &E::color);
        t.Add("numbers", &E::numbers).Add("flags", &E::flags).Add("inners", &E::inners);
        t.Add("byNumber", &E::byNumber).Add("byKind", &E::byKind).Add("byName", &E::byName).Add("inner", &E::inner);
        // Three lies inside the range of -5 to 5 declared above, so only this check can refuse it:
        // 4 passes both, 6 already breaks the range.
        t.Require([](const E& e) { return e.number != 3; }, "three is refused");
    }
};

}  // namespace

template <> struct engine::EnumNames<Kind> {
    static constexpr std::pair<Kind, const char*> entries[] = {{Kind::Plain, "Plain"}, {Kind::Fancy, "Fancy"}};
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    Everything record;
    // Only a record that was read successfully is written back; the text is dropped, since running
    // the writer is the point.
    if (engine::FromJson(velmora_fuzz::Text(data, size), record, "fuzz")) engine::ToJson(record);
    return 0;
}
