/*
 * Turns locale strings from the environment and the system into a single language name.
 * SystemLanguageFromEnvironment gathers the candidates in order of precedence, LanguageFromLocales
 * walks them, and LanguageFromLocale decides each one through the table, with Chinese told apart
 * by region or script. "Unknown" doubles as the signal to try the next candidate, so the caller
 * sees it only when no candidate matched.
 */
#include "game/platform/SystemLanguage.h"

#include "engine/sdl/PreferredLocales.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace velmora {
namespace {

// Codes must be lower case, since they are compared with a lowered code. Several codes may share a
// name, as the Norwegian ones do; "zh" is absent because it is handled before the table is
// searched.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},      {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},      {"nl", "Dutch"},      {"en", "English"},
    {"et", "Estonian"},  {"fo", "Faroese"},    {"fi", "Finnish"},     {"fr", "French"},     {"de", "German"},
    {"el", "Greek"},     {"he", "Hebrew"},     {"hu", "Hungarian"},   {"is", "Icelandic"},  {"id", "Indonesian"},
    {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},      {"lv", "Latvian"},    {"lt", "Lithuanian"},
    {"nb", "Norwegian"}, {"nn", "Norwegian"},  {"no", "Norwegian"},   {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},    {"sh", "SerboCroatian"}, {"sk", "Slovak"},   {"sl", "Slovenian"},
    {"es", "Spanish"},   {"sv", "Swedish"},    {"th", "Thai"},        {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"hi", "Hindi"},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values other than EOF, and a plain char can be negative;
    // the cast prevents that.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Taiwan, Hong Kong, Macau and the Hant script write traditional characters.
std::string Chinese(std::string_view rest) {
    std::string region = Lower(rest);
    for (std::string_view traditional : {"tw", "hk", "mo", "hant"})
        if (region.find(traditional) != std::string::npos) return "ChineseTraditional";
    return "ChineseSimplified";
}

}  // namespace

std::string LanguageFromLocale(std::string_view locale) {
    if (locale == "C" || locale.starts_with("C.") || locale == "POSIX") return "Unknown";
    // "de_DE.UTF-8" is cut at index 2, giving "de". With no separator, end is npos and substr
    // takes the whole string.
    size_t end = locale.find_first_of("_-.@");
    std::string code = Lower(locale.substr(0, end));
    // "zh_TW.UTF-8" hands on "_TW.UTF-8", which contains "tw" once lowered; a bare "zh" hands on
    // nothing and comes out simplified.
    if (code == "zh") return Chinese(end == std::string_view::npos ? std::string_view() : locale.substr(end));
    for (const auto& [iso, name] : kLanguages)
        if (code == iso) return std::string(name);
    return "Unknown";
}

std::string LanguageFromLocales(const std::vector<std::string>& locales) {
    for (const std::string& locale : locales)
        if (std::string language = LanguageFromLocale(locale); language != "Unknown") return language;
    return "Unknown";
}

std::vector<std::string> EnvironmentLocales() {
    std::vector<std::string> locales;
    if (const char* list = std::getenv("LANGUAGE")) {
        std::string_view rest(list);
        while (!rest.empty()) {
            size_t colon = rest.find(':');
            // Empty entries are skipped: "de::en" gives "de" and "en".
            if (colon != 0) locales.emplace_back(rest.substr(0, colon));
            // After the last entry colon is npos, and npos + 1 would wrap to 0 and repeat that
            // entry forever, so rest is emptied instead.
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) locales.emplace_back(value);
    return locales;
}

// On Linux the system's list is read from LANG and then LANGUAGE, so it comes last: it would let LANG win
// over LC_ALL. Elsewhere it is the only answer.
std::string SystemLanguageFromEnvironment() {
    std::vector<std::string> locales = EnvironmentLocales();
    std::vector<std::string> preferred = engine::PreferredLocales();
    locales.insert(locales.end(), preferred.begin(), preferred.end());
    return LanguageFromLocales(locales);
}

}  // namespace velmora
