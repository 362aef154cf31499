/*
 * Checks and converts JSON values on their way into typed fields. The readers return false on a
 * bad value and report the reason on the JSON node where it was found, so a caller needs only to
 * stop. ParseHexColor works on plain text and just returns false.
 */
#include "engine/json/Codecs.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cfloat>
#include <cmath>

namespace engine {
namespace {

bool Within(const JsonIn& number, const FieldOptions& o) {
    const double d = number.Number();
    // Both ends are allowed values.
    if (d >= o.min && d <= o.max) return true;
    number.Error(fmt::format("{} is out of range (allowed: {} to {})", d, o.min, o.max));
    return false;
}

}  // namespace

// Lists and objects are walked whole: a vector's coordinates and a list of points share the range.
bool WithinRange(const JsonIn& in, const FieldOptions& o) {
    // With no limit at either end the walk is skipped.
    if (o.min == -HUGE_VAL && o.max == HUGE_VAL) return true;
    if (in.IsNumber()) return Within(in, o);
    bool ok = true;
    for (size_t i = 0; in.IsArray() && i < in.Size() && ok; ++i) ok = WithinRange(in.At(i), o);
    // The callback cannot stop the walk, so after a failure ok keeps the remaining members from
    // being checked and reported.
    in.ForEachMember([&](const std::string&, const JsonIn& e) { ok = ok && WithinRange(e, o); });
    return ok;
}

// With limits of -128 and 127, a true result means the value fits an int8_t.
bool ReadInteger(const JsonIn& in, int64_t lo, int64_t hi, int64_t& out) {
    if (!in.IsNumber()) {
        in.Error("expected a number");
        return false;
    }
    if (in.IntegerWithin(lo, hi, out)) return true;
    in.Error(fmt::format("{} does not fit this whole-number field ({} to {})", in.Number(), lo, hi));
    return false;
}

bool ReadFloat(const JsonIn& in, double limit, double& out) {
    if (!in.IsNumber()) {
        in.Error("expected a number");
        return false;
    }
    // Written before the check, so out holds the oversized number when this returns false.
    out = in.Number();
    if (std::fabs(out) <= limit) return true;
    in.Error(fmt::format("{} is too large for this field", out));
    return false;
}

// Takes a list in order or an object by member names. Values not given keep what they held: with
// required 2 and count 3, [1, 2] leaves the third alone. The minimum applies to lists only. A
// failure part way leaves the earlier values written.
bool ReadFloats(const JsonIn& in, float* values, const char* const* names, int count, int required) {
    if (in.IsArray()) {
        if (int(in.Size()) < required || int(in.Size()) > count) {
            in.Error("expected " + std::to_string(required) + " to " + std::to_string(count) + " numbers");
            return false;
        }
        for (int i = 0; i < int(in.Size()); ++i) {
            double d = 0;
            // The FLT_MAX limit keeps the narrowing to float below in range.
            if (!ReadFloat(in.At(size_t(i)), FLT_MAX, d)) return false;
            values[i] = float(d);
        }
        return true;
    }
    if (in.IsObject()) {
        for (int i = 0; i < count; ++i) {
            JsonIn e = in.Member(names[i]);
            double d = 0;
            if (e.IsMissing()) continue;
            if (!ReadFloat(e, FLT_MAX, d)) return false;
            values[i] = float(d);
        }
        return true;
    }
    in.Error("expected a list of numbers");
    return false;
}

bool ParseHexColor(std::string_view text, Color& out) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // At most eight digits fit 32 bits, so the value cannot overflow.
    if (text.size() != 6 && text.size() != 8) return false;
    uint32_t value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // from_chars stops at the first character that is not a hex digit, so the end must be checked
    // too: "12345G" fails here.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    // Six digits get full alpha: FF8000 becomes FF8000FF, which reads as 1, 0.502, 0, 1.
    if (text.size() == 6) value = (value << 8) | 0xFF;
    out = {float((value >> 24) & 0xFF) / 255.0f, float((value >> 16) & 0xFF) / 255.0f,
           float((value >> 8) & 0xFF) / 255.0f, float(value & 0xFF) / 255.0f};
    return true;
}

}  // namespace engine
