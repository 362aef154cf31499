#pragma once
// Interface texts by key in the active language: the stored choice, else the device's language when
// offered, else English. Placeholders "[[name]]" are filled from (name, value) pairs.
#include "game/core/SingletonComponent.h"
#include "game/core/Subscribers.h"
#include "game/core/localization/LocalizationConstants.h"
#include "game/core/localization/Translation.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

class LocalizationManager : public SingletonComponent<LocalizationManager> {
public:
    static constexpr const char* kLanguagesPath = "Localization/Languages";
    static constexpr const char* kTranslationPrefix = "Localization/Translation-";
    static constexpr const char* kSelectedLanguageKey = "SelectedLanguage";

    std::vector<Language> languageList;  // offered (active) languages, in file order
    Translation translation;
    std::optional<Language> activeLanguage;
    std::string activeLanguageKey = "English";
    const std::string defaultLanguage = "English";

    void Start() override;
    void LoadData() override;
    void SaveData() override {}  // the choice is stored when it is made

    // A language that is not offered falls back to English and is never stored.
    void ChangeLanguage(const std::string& language, bool forceSave);
    std::string GetLocalizedString(const std::string& localizationKey, const std::vector<std::string>& parameters = {});
    bool HasLanguage(const std::string& lang) const;
    std::string GetSelectedLanguage() const;

    void AddDelegate(ILocalizationSubscriber* subscriber) { LanguageChanged.Add(subscriber); }
    void RemoveDelegate(ILocalizationSubscriber* subscriber) { LanguageChanged.Remove(subscriber); }

private:
    void LoadLanguages();
    void LoadTranslation(const std::string& language);

    ListenerList<ILocalizationSubscriber> LanguageChanged;
    bool translationLoaded = false;
};

}  // namespace velmora
