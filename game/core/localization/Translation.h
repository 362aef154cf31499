#pragma once
// The documents of translated texts: "Localization/Languages" (a list of Language) and one
// "Localization/Translation-<Language>" per language (a Translation).
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

struct Language {
    std::string Name;         // the language's enumerator name ("English"): translation file and flag suffix
    std::string LanguageKey;  // a short key ("en"); not read by the game
    bool IsActive = false;    // offered in the menu
    static void Fields(engine::FieldTable<Language>& t);
};

struct KeyValue {
    std::string Key;
    std::string Value;  // may hold [[name]] placeholders
    static void Fields(engine::FieldTable<KeyValue>& t);
};

class Translation {
public:
    std::string LanguageKey;
    std::vector<KeyValue> KeyList;
    std::unordered_map<std::string, std::string> KeyDict;  // built from KeyList, not stored
    std::vector<std::string> parameterList;               // placeholder names of the text being filled

    static void Fields(engine::FieldTable<Translation>& t);

    // Keeps the first text of a key given twice and logs the later ones; `source` names the document.
    void LoadDict(const std::string& source);
    const std::string* Find(const std::string& key) const;
    // Replaces "[[name]]" by value for each (name, value) pair whose name the text holds.
    std::string FillLocalizationParameters(std::string text, const std::vector<std::string>& parameters);
};

// The names between "[[" and "]]", shortest first match, in order.
std::vector<std::string> FindPlaceholders(const std::string& text);

}  // namespace velmora
