/*
 * Turns dotted text into up to four integers and refuses the whole text at the first bad part.
 */
#include "game/core/Version.h"

#include <charconv>

namespace velmora {

std::optional<Version> Version::Parse(std::string_view text) {
    Version v;
    int count = 0;
    size_t pos = 0;
    while (true) {
        size_t dot = text.find('.', pos);
        std::string_view part = text.substr(pos, dot == std::string_view::npos ? std::string_view::npos : dot - pos);
        // Refuses a fifth part, empty text, "1..2" and a trailing dot: after "1.5." the last part
        // is empty.
        if (count == 4 || part.empty()) return std::nullopt;
        int value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The end check catches "5b", where from_chars reads 5 and stops at the b.
        if (ec != std::errc() || end != part.data() + part.size() || value < 0) return std::nullopt;
        v.parts[size_t(count++)] = value;
        if (dot == std::string_view::npos) break;
        pos = dot + 1;
    }
    if (count < 2) return std::nullopt;
    return v;
}

}  // namespace velmora
