/*
 * Turns a translation document into a key dictionary and fills the placeholders of its texts.
 * KeyList is what the field table reads; LoadDict has to run after that, because Find looks only
 * in KeyDict. Filling works on a copy of the text, so the dictionary keeps its placeholders for
 * the next call.
 */
#include "game/core/localization/Translation.h"

#include "engine/core/Log.h"
#include "engine/json/FieldTable.h"

#include <algorithm>

namespace velmora {

void Language::Fields(engine::FieldTable<Language>& t) {
    t.Add("Name", &Language::Name).Add("LanguageKey", &Language::LanguageKey).Add("IsActive", &Language::IsActive);
}

void KeyValue::Fields(engine::FieldTable<KeyValue>& t) { t.Add("Key", &KeyValue::Key).Add("Value", &KeyValue::Value); }

void Translation::Fields(engine::FieldTable<Translation>& t) {
    t.Add("LanguageKey", &Translation::LanguageKey).Add("KeyList", &Translation::KeyList);
}

void Translation::LoadDict(const std::string& source) {
    // Without this, a second load would report its own earlier entries as duplicates.
    KeyDict.clear();
    for (const KeyValue& entry : KeyList)
        if (!KeyDict.emplace(entry.Key, entry.Value).second)
            engine::Log::Error("DuplicateKey --> {} in {}", entry.Key, source);
}

// The pointer leads into KeyDict and is good only until the next LoadDict or assignment to this
// Translation.
const std::string* Translation::Find(const std::string& key) const {
    auto it = KeyDict.find(key);
    return it == KeyDict.end() ? nullptr : &it->second;
}

// "Hi [[name]], [[count]] left" gives {"name", "count"}; a name used twice is listed twice.
std::vector<std::string> FindPlaceholders(const std::string& text) {
    std::vector<std::string> names;
    size_t from = 0;
    while ((from = text.find("[[", from)) != std::string::npos) {
        size_t close = text.find("]]", from + 2);
        // With no "]]" ahead, no later "[[" can be closed either.
        if (close == std::string::npos) break;
        std::string inner = text.substr(from + 2, close - from - 2);
        if (inner.find('\n') != std::string::npos) {  // a placeholder stays on one line
            // One character, not two, so that in "[[[" the overlapping second pair is tried as
            // well.
            from += 1;
            continue;
        }
        names.push_back(std::move(inner));
        from = close + 2;
    }
    return names;
}

std::string Translation::FillLocalizationParameters(std::string text, const std::vector<std::string>& parameters) {
    // Taken before any filling, so a placeholder that only a value brings in is left as it is.
    parameterList = FindPlaceholders(text);
    if (parameters.empty()) return text;
    // A last name without a value is skipped: of three strings only the first two form a pair.
    for (size_t i = 0; i + 1 < parameters.size(); i += 2) {
        const std::string& name = parameters[i];
        if (std::find(parameterList.begin(), parameterList.end(), name) == parameterList.end()) continue;
        const std::string placeholder = "[[" + name + "]]";
        // Searching on from behind the inserted value keeps a value that contains its own
        // placeholder from being replaced forever.
        for (size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + parameters[i + 1].size()))
            text.replace(at, placeholder.size(), parameters[i + 1]);
    }
    return text;
}

}  // namespace velmora
