/*
 * Turns a setting's text into an integer, accepting it only if the whole text is a number.
 */
#include "game/core/settings/ABTestParameter.h"

#include "engine/core/Log.h"

#include <charconv>

namespace velmora {

std::optional<int> ABTestParameter::GetValueInt() const {
    int result = 0;
    const char* begin = Value.data();
    const char* end = begin + Value.size();
    auto [ptr, ec] = std::from_chars(begin, end, result);
    // "12" passes; "12a" stops early at the "a"; empty text, a leading space or plus sign, and a
    // number too large for int set ec.
    if (ec != std::errc() || ptr != end) {
        engine::Log::Error("ABTestParameter '{}': value '{}' is not a decimal integer", Key, Value);
        return std::nullopt;
    }
    return result;
}

}  // namespace velmora
