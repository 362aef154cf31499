#pragma once
// The device's language as a language name ("English", "German", ...), "Unknown" when it cannot tell.
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A POSIX locale such as "de_DE.UTF-8" or "pt_BR" to its language name; "C" and "POSIX" name none.
std::string LanguageFromLocale(std::string_view locale);
// The first of the locales, in order, that names a language we know.
std::string LanguageFromLocales(const std::vector<std::string>& locales);
// The environment's locales in the order they count: LANGUAGE (a ":" list), LC_ALL, LC_MESSAGES, LANG.
std::vector<std::string> EnvironmentLocales();
// The environment's locales, then the system's preferred ones: the first that names a known language.
std::string SystemLanguageFromEnvironment();

}  // namespace velmora
