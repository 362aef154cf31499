#include "game/platform/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace velmora {
namespace {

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
    size_t end = locale.find_first_of("_-.@");
    std::string code = Lower(locale.substr(0, end));
    if (code == "zh") return Chinese(end == std::string_view::npos ? std::string_view() : locale.substr(end));
    for (const auto& [iso, name] : kLanguages)
        if (code == iso) return std::string(name);
    return "Unknown";
}

std::string SystemLanguageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return LanguageFromLocale(value);
    }
    return "Unknown";
}

}  // namespace velmora
