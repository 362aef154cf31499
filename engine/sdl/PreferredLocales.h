#pragma once
// The user's preferred locales as the system reports them, most preferred first ("de_DE", "en").
#include <string>
#include <vector>

namespace engine {

std::vector<std::string> PreferredLocales();

}  // namespace engine
