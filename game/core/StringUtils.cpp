/*
 * Joins strings in one static buffer and returns a copy, so callers never share it.
 */
#include "game/core/StringUtils.h"

namespace velmora {

std::string StringUtils::CombineStrings(const std::vector<std::string>& parts) {
    static std::string builder;
    builder.clear();
    for (const std::string& part : parts) builder += part;
    return builder;
}

}  // namespace velmora
