#pragma once
// The device's language as a language name ("English", "German", ...), "Unknown" when it cannot tell.
#include <string>
#include <string_view>

namespace velmora {

// A POSIX locale such as "de_DE.UTF-8" or "pt_BR" to its language name.
std::string LanguageFromLocale(std::string_view locale);
// From LC_ALL, then LC_MESSAGES, then LANG, the first one set.
std::string SystemLanguageFromEnvironment();

}  // namespace velmora
