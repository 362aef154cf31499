#include "engine/json/Codecs.h"

#include <charconv>

namespace engine {

bool ReadFloats(const JsonIn& in, float* values, const char* const* names, int count, int required) {
    if (in.IsArray()) {
        if (int(in.Size()) < required || int(in.Size()) > count) {
            in.Error("expected " + std::to_string(required) + " to " + std::to_string(count) + " numbers");
            return false;
        }
        for (int i = 0; i < int(in.Size()); ++i) {
            JsonIn e = in.At(size_t(i));
            if (!e.IsNumber()) {
                e.Error("expected a number");
                return false;
            }
            values[i] = float(e.Number());
        }
        return true;
    }
    if (in.IsObject()) {
        for (int i = 0; i < count; ++i) {
            JsonIn e = in.Member(names[i]);
            if (e.IsNumber()) values[i] = float(e.Number());
            else if (!e.IsMissing()) {
                e.Error("expected a number");
                return false;
            }
        }
        return true;
    }
    in.Error("expected a list of numbers");
    return false;
}

bool ParseHexColor(std::string_view text, Color& out) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    uint32_t value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    if (text.size() == 6) value = (value << 8) | 0xFF;
    out = {float((value >> 24) & 0xFF) / 255.0f, float((value >> 16) & 0xFF) / 255.0f,
           float((value >> 8) & 0xFF) / 255.0f, float(value & 0xFF) / 255.0f};
    return true;
}

}  // namespace engine
