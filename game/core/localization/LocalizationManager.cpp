/*
 * Loads the offered languages, picks the active one and answers key lookups from its translation.
 * LoadData reads the list first, because ChangeLanguage accepts only names found in it.
 * ChangeLanguage then sets the active key, loads the document and only after that tells the
 * subscribers, so one that asks for a text while being told gets the new language.
 */
#include "game/core/localization/LocalizationManager.h"

#include "engine/assets/Resources.h"
#include "engine/json/Record.h"
#include "engine/prefs/SecurePrefs.h"
#include "game/platform/Platform.h"

namespace velmora {

void LocalizationManager::Start() {
    LoadData();
    // Comes after LoadData so that whoever waits for readiness finds the language and its texts in
    // place.
    SetManagerReady();
}

// The device's language as it is: one that is not offered falls back without being stored.
void LocalizationManager::LoadData() {
    LoadLanguages();
    bool stored = engine::SecurePrefs::HasKey(kSelectedLanguageKey);
    // Passing true also stores an offered device language, so from the next start on that stored
    // name is used even if the device's language changes.
    ChangeLanguage(stored ? engine::SecurePrefs::GetString(kSelectedLanguageKey) : Platform::Info().SystemLanguage(),
                   true);
}

void LocalizationManager::LoadLanguages() {
    languageList.clear();
    auto text = engine::Resources::Load<engine::TextAsset>(kLanguagesPath);
    // On a missing or unparsable document the list stays empty; HasLanguage then refuses each name
    // and ChangeLanguage uses defaultLanguage.
    if (!text) return;
    std::vector<Language> all;
    engine::JsonDocument doc;
    if (!doc.Parse(text->text, kLanguagesPath)) return;
    engine::ReadContext context(kLanguagesPath);
    engine::FieldCodec<std::vector<Language>>::Read(engine::JsonIn(&doc.value(), context, ""), all);
    for (Language& language : all)
        if (language.IsActive) languageList.push_back(std::move(language));
}

// Only the device's language is checked against languageList; a stored name is returned as it
// stands.
std::string LocalizationManager::GetSelectedLanguage() const {
    if (engine::SecurePrefs::HasKey(kSelectedLanguageKey)) return engine::SecurePrefs::GetString(kSelectedLanguageKey);
    std::string device = Platform::Info().SystemLanguage();
    return HasLanguage(device) ? device : defaultLanguage;
}

bool LocalizationManager::HasLanguage(const std::string& lang) const {
    for (const Language& language : languageList)
        if (language.Name == lang) return true;
    return false;
}

void LocalizationManager::ChangeLanguage(const std::string& language, bool forceSave) {
    bool offered = HasLanguage(language);
    activeLanguageKey = offered ? language : defaultLanguage;
    // Stays empty if even the default is not in the list, while activeLanguageKey is set in any
    // case.
    activeLanguage.reset();
    for (const Language& l : languageList)
        if (l.Name == activeLanguageKey) activeLanguage = l;
    if (offered && forceSave) {
        engine::SecurePrefs::SetString(kSelectedLanguageKey, activeLanguageKey);
        engine::SecurePrefs::Save();
    }
    LoadTranslation(activeLanguageKey);
    LanguageChanged.Raise([&](ILocalizationSubscriber& s) { s.LanguageChanged(activeLanguageKey); });
}

void LocalizationManager::LoadTranslation(const std::string& language) {
    const std::string path = kTranslationPrefix + language;
    // Emptied and marked as loaded before the read: a missing document leaves no old texts behind
    // and is not tried again at each lookup.
    translation = Translation{};
    translationLoaded = true;
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) return;
    engine::FromJson(text->text, translation, path);
    translation.LoadDict(path);
}

std::string LocalizationManager::GetLocalizedString(const std::string& localizationKey,
                                                    const std::vector<std::string>& parameters) {
    // Serves a lookup made before the first ChangeLanguage, when activeLanguageKey still has its
    // initial value "English".
    if (!translationLoaded) LoadTranslation(activeLanguageKey);
    const std::string* text = translation.Find(localizationKey);
    if (!text) return localizationKey;
    return translation.FillLocalizationParameters(*text, parameters);
}

}  // namespace velmora
