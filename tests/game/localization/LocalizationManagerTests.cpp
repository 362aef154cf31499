/*
 * Checks which language the manager picks at start, when it stores the choice, and how labels
 * follow a change. The fixture writes small language files to a temporary folder and points the
 * resource root there before the manager exists. A test sets the device language first and then
 * calls StartManager, because the language is settled during that start. After a relaunch the
 * resource root must be set again before the manager is started.
 */
#include "engine/prefs/SecurePrefs.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/LocalizedUI.h"
#include "tests/game/startup/GameTest.h"

#include <fstream>

using namespace velmora;
using velmora_test::GameTest;
using velmora_test::TempDir;

namespace {

// Three languages, one of them switched off; the Turkish file gives a key twice.
class LocalizationTest : public GameTest {
protected:
    LocalizationTest() {
        auto dir = resources.path() / "Localization";
        std::filesystem::create_directories(dir);
        // German is listed but switched off, so four entries give a languageList of three. French
        // is offered but gets no translation file, which the test of missing translations relies
        // on.
        std::ofstream(dir / "Languages.json") << R"([{"Name":"English","LanguageKey":"en","IsActive":true},
            {"Name":"Turkish","LanguageKey":"tr","IsActive":true},
            {"Name":"German","LanguageKey":"de","IsActive":false},
            {"Name":"French","LanguageKey":"fr","IsActive":true}])";
        std::ofstream(dir / "Translation-English.json") << R"({"LanguageKey":"en","KeyList":[
            {"Key":"ui.hello","Value":"Hello"},{"Key":"ui.score","Value":"Best: [[Score]]"}]})";
        std::ofstream(dir / "Translation-Turkish.json") << R"({"LanguageKey":"tr","KeyList":[
            {"Key":"ui.hello","Value":"Merhaba"},{"Key":"ui.hello","Value":"Selam"},{"Key":"ui.score","Value":"En iyi: [[Score]]"}]})";
        UseResources();
    }
    void UseResources() { engine::Resources::SetRoot(resources.path()); }
    LocalizationManager* StartManager() {
        // The first call to Instance brings the manager into being, and the step lets it start and
        // load its language.
        LocalizationManager* m = LocalizationManager::Instance();
        Step();
        return m;
    }
    std::string Stored() const {
        // The default is text that no language uses, so a choice that was never stored can be told
        // from a stored one.
        return engine::SecurePrefs::GetString(LocalizationManager::kSelectedLanguageKey, "<none>");
    }

    TempDir resources;
};

TEST_F(LocalizationTest, TheDeviceLanguageIsUsedAndStoredAtFirstStartAndTheStoredOneWinsLater) {
    platform->language = "Turkish";
    LocalizationManager* m = StartManager();
    EXPECT_TRUE(m->IsReady());
    EXPECT_EQ(m->activeLanguageKey, "Turkish");
    EXPECT_EQ(m->GetLocalizedString("ui.hello"), "Merhaba") << "the first of a duplicate key wins";
    EXPECT_TRUE(log.Contains("DuplicateKey --> ui.hello", engine::LogLevel::Error));
    EXPECT_EQ(Stored(), "Turkish");

    Relaunch();
    UseResources();
    // The device now disagrees with the stored choice, so Turkish can only come from storage.
    platform->language = "English";
    m = StartManager();
    EXPECT_EQ(m->activeLanguageKey, "Turkish");
    // Parameters come in pairs of name and value: "Score", "120" turns [[Score]] into 120.
    EXPECT_EQ(m->GetLocalizedString("ui.score", {"Score", "120"}), "En iyi: 120");
}

TEST_F(LocalizationTest, ALanguageThatIsNotOfferedFallsBackToEnglishWithoutBeingStored) {
    platform->language = "German";  // in the file but switched off
    LocalizationManager* m = StartManager();
    EXPECT_EQ(m->activeLanguageKey, "English");
    EXPECT_FALSE(m->HasLanguage("German"));
    EXPECT_EQ(m->languageList.size(), 3u);
    EXPECT_EQ(Stored(), "<none>");

    // Even with true passed, a name that is not offered changes neither the active language nor
    // the stored one.
    m->ChangeLanguage("Klingon", true);
    EXPECT_EQ(m->activeLanguageKey, "English");
    EXPECT_EQ(Stored(), "<none>");
    EXPECT_EQ(m->GetLocalizedString("ui.hello"), "Hello");
    EXPECT_EQ(m->GetLocalizedString("ui.not.there"), "ui.not.there");
}

TEST_F(LocalizationTest, AnOfferedLanguageWithoutATranslationShowsKeysAndIsReported) {
    LocalizationManager* m = StartManager();
    m->ChangeLanguage("French", true);
    // The switch goes ahead although the file is missing; each lookup then gives back its key.
    EXPECT_EQ(m->activeLanguageKey, "French");
    EXPECT_EQ(m->GetLocalizedString("ui.hello"), "ui.hello");
    EXPECT_TRUE(log.Contains("Resource not found: Localization/Translation-French", engine::LogLevel::Error));
}

TEST_F(LocalizationTest, LabelsShowTheirKeyWithParametersAndFollowLanguageChanges) {
    auto* label = engine::GameObject::Create("Best")->AddComponent<engine::Text>();
    auto* localized = label->gameObject()->AddComponent<LocalizedUI>();
    localized->localizationKey = "ui.score";
    localized->localizationParameters = {"Score", "42"};
    Step();  // the manager does not exist yet: the label waits
    EXPECT_FALSE(localized->isRefreshed);

    LocalizationManager* m = StartManager();
    // This further step gives the waiting label its turn now that the manager is ready.
    Step();
    EXPECT_EQ(label->text, "Best: 42");
    m->ChangeLanguage("Turkish", true);
    // No step comes before this check: ChangeLanguage updates live labels within the call, with
    // their parameters kept.
    EXPECT_EQ(label->text, "En iyi: 42");
    localized->RefreshText("ui.hello");
    EXPECT_EQ(label->text, "Merhaba");
    // A new key given without parameters drops the old ones, so "Score" and "42" cannot leak into
    // another text.
    EXPECT_TRUE(localized->localizationParameters.empty());

    engine::DestroyImmediate(label->gameObject());
    m->ChangeLanguage("English", true);  // a destroyed label is no longer told
    EXPECT_EQ(m->activeLanguageKey, "English");
}

TEST_F(LocalizationTest, ALabelMadeHiddenShowsTheLanguageChosenBeforeItFirstShows) {
    LocalizationManager* m = StartManager();
    Step();
    // As a preloaded pop-up's label: made while English, kept hidden in the pool.
    engine::GameObject* go = engine::GameObject::Create("Hello");
    auto* label = go->AddComponent<engine::Text>();
    go->AddComponent<LocalizedUI>()->RefreshText("ui.hello");
    ASSERT_EQ(label->text, "Hello");
    go->SetActive(false);
    // The label is hidden during the switch, so its text is checked only after it is shown again
    // and has had two steps.
    m->ChangeLanguage("Turkish", true);
    go->SetActive(true);
    Step(2);
    EXPECT_EQ(label->text, "Merhaba");
}

}  // namespace
