#pragma once
#include <string>
#include <vector>

namespace velmora {

class StringUtils {
public:
    // The parts in order; empty for an empty list. Reuses one buffer: main thread only.
    static std::string CombineStrings(const std::vector<std::string>& parts);
};

}  // namespace velmora
