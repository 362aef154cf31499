#pragma once
// Percent-encoding of one value inside a web address.
#include <string>

namespace velmora {

// Letters, digits and "-._~" stay; every other byte becomes %XX.
std::string EncodeUrlComponent(const std::string& value);

}  // namespace velmora
