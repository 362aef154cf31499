#pragma once
// Dotted version numbers ("1.5.7"): two to four numeric parts, compared part by part; a part that is
// not written counts below 0, so "1.5" < "1.5.0".
#include <array>
#include <optional>
#include <string_view>

namespace velmora {

struct Version {
    std::array<int, 4> parts{-1, -1, -1, -1};

    static std::optional<Version> Parse(std::string_view text);
    auto operator<=>(const Version&) const = default;
};

}  // namespace velmora
