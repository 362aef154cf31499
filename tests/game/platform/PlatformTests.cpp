// Platform facts: the device id kept across runs, the language read from the environment, the build's
// version, and the per-engine choice of implementation.
#include "game/platform/DeviceIdentifier.h"
#include "game/platform/Platform.h"
#include "game/platform/ScriptedPlatformInfo.h"
#include "game/platform/SeededClockPlatformInfo.h"
#include "game/platform/SystemLanguage.h"
#include "game/platform/SystemPlatformInfo.h"
#include "tests/support/EngineTest.h"

#include <cstdlib>
#include <fstream>
#include <map>

namespace {

using namespace velmora;
using PlatformTest = velmora_test::EngineTest;

// Each temporary SystemPlatformInfo plays one run of the game over the same data directory, so an
// id that comes back equal has outlived the object that made it.
TEST_F(PlatformTest, TheDeviceIdIsMadeOnceAndKept) {
    const auto file = dataDir.path() / SystemPlatformInfo::kDeviceIdFileName;
    const std::string first = SystemPlatformInfo(dataDir.path()).DeviceUniqueIdentifier();
    EXPECT_TRUE(IsDeviceId(first)) << first;
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(SystemPlatformInfo(dataDir.path()).DeviceUniqueIdentifier(), first) << "the next run";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next object reads it. Text that is not an id must be reported as an error and replaced, and
    // the replacement must be kept in turn, as the last comparison with it shows.
    std::ofstream(file) << "edited by hand";
    const std::string replaced = SystemPlatformInfo(dataDir.path()).DeviceUniqueIdentifier();
    EXPECT_TRUE(IsDeviceId(replaced));
    EXPECT_TRUE(log.Contains("Device id file", engine::LogLevel::Error));
    EXPECT_EQ(SystemPlatformInfo(dataDir.path()).DeviceUniqueIdentifier(), replaced);
    // An empty path leaves nowhere to keep the id, yet the caller must still get a well-formed
    // one.
    EXPECT_TRUE(IsDeviceId(SystemPlatformInfo({}).DeviceUniqueIdentifier())) << "no data directory";
}

TEST_F(PlatformTest, LocalesMapToLanguageNames) {
    // A codeset after the dot makes no difference, and both "_" and "-" separate the parts.
    // Chinese needs more than the language code: zh_CN is simplified, while zh_TW and the script
    // in zh-Hant-HK give traditional. An empty, neutral or unlisted locale gives "Unknown", not an
    // error.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "German"},          {"en_US", "English"},         {"pt_BR.UTF-8", "Portuguese"},
        {"tr_TR", "Turkish"},               {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},    {"zh-Hant-HK", "ChineseTraditional"},
        {"nb_NO", "Norwegian"},             {"C", "Unknown"},             {"POSIX", "Unknown"},
        {"", "Unknown"},                    {"xx_YY", "Unknown"},
        {"C", "Unknown"},                   {"C.UTF-8", "Unknown"},
        {"POSIX", "Unknown"}};
    for (auto [locale, language] : cases) EXPECT_EQ(LanguageFromLocale(locale), language) << locale;
}

using Locale = std::map<std::string, std::string>;

// Sets the locale variables for one test and puts the old ones back.
class LocaleEnvironment {
public:
    explicit LocaleEnvironment(const Locale& values) {
        // Goes through all four variables, not just those in the given map: one the map leaves out
        // is unset, so the locale of the machine running the tests cannot decide a result. An
        // empty value in the map is set as empty, which is a different case from unset.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            // Copied into a string before the change below, because setenv and unsetenv may
            // invalidate the pointer getenv returned.
            if (const char* v = std::getenv(name)) saved[name] = v;
            auto it = values.find(name);
            it == values.end() ? unsetenv(name) : setenv(name, it->second.c_str(), 1);
        }
    }
    ~LocaleEnvironment() {
        // A variable missing from the saved map did not exist before, so it is unset again and not
        // left behind as an empty one.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            auto it = saved.find(name);
            it == saved.end() ? unsetenv(name) : setenv(name, it->second.c_str(), 1);
        }
    }

private:
    std::map<std::string, std::string> saved;
};

TEST_F(PlatformTest, SystemLanguageFollowsLocalePrecedence) {
    {
        // Each block ends the life of its object, so the environment is restored before the next
        // case sets its own.
        LocaleEnvironment env(Locale{{"LANG", "fr_FR.UTF-8"}});
        EXPECT_EQ(SystemPlatformInfo({}).SystemLanguage(), "French");
    }
    {
        LocaleEnvironment env(Locale{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "it_IT"}});
        EXPECT_EQ(SystemLanguageFromEnvironment(), "Italian");
    }
    {
        LocaleEnvironment env(Locale{{"LANG", "fr_FR"}, {"LC_ALL", "es_ES"}, {"LC_MESSAGES", ""}});
        EXPECT_EQ(SystemLanguageFromEnvironment(), "Spanish");
    }
    {
        // LANGUAGE is a colon-separated list tried in order: eo is passed over, de_AT gives
        // German, and en is not reached.
        LocaleEnvironment env(Locale{{"LANG", "fr_FR"}, {"LC_ALL", "es_ES"}, {"LANGUAGE", "eo:de_AT:en"}});
        EXPECT_EQ(SystemLanguageFromEnvironment(), "German") << "LANGUAGE first; a language we do not know is skipped";
    }
    {
        // The search does not stop at a set variable that names no language: it passes LC_ALL and
        // LC_MESSAGES and takes tr_TR from LANG.
        LocaleEnvironment env(Locale{{"LC_ALL", "C"}, {"LC_MESSAGES", "POSIX"}, {"LANG", "tr_TR.UTF-8"}});
        EXPECT_EQ(SystemLanguageFromEnvironment(), "Turkish") << "C and POSIX name no language";
    }
    LocaleEnvironment none(Locale{{"LC_ALL", "C.UTF-8"}});
    EXPECT_EQ(SystemLanguageFromEnvironment(), "Unknown");
}

TEST_F(PlatformTest, BuildFactsOfTheRealPlatform) {
    SystemPlatformInfo info(dataDir.path());
    EXPECT_EQ(info.ApplicationVersion(), "1.6.0");
    EXPECT_FALSE(info.ApplicationIdentifier().empty());
    EXPECT_EQ(info.InstallerName(), std::nullopt);
    EXPECT_FALSE(info.PlatformName().empty());
}

TEST_F(PlatformTest, EachEngineStartsWithTheRealPlatformUntilToldOtherwise) {
    EXPECT_NE(dynamic_cast<SystemPlatformInfo*>(&Platform::Info()), nullptr);
    // Asking for the id is what makes the file, so this call must come before the check that it
    // exists.
    Platform::Info().DeviceUniqueIdentifier();
    EXPECT_TRUE(std::filesystem::exists(dataDir.path() / SystemPlatformInfo::kDeviceIdFileName)) << "in the data directory";
    auto scripted = std::make_shared<ScriptedPlatformInfo>();
    Platform::SetInfo(scripted);
    EXPECT_EQ(&Platform::Info(), scripted.get());
    const auto before = Platform::Info().Now();
    scripted->Advance(std::chrono::minutes(5));
    EXPECT_EQ(Platform::Info().Now() - before, std::chrono::minutes(5));
    // Reset first, because a plain assignment would build the new engine while the old one is
    // still alive. The local pointer keeps the scripted platform alive, so its address cannot be
    // reused and the comparison below stays meaningful.
    engine.reset();
    engine = std::make_unique<engine::Engine>();
    EXPECT_NE(&Platform::Info(), scripted.get()) << "a fresh engine does not inherit it";
}

}  // namespace

namespace {

class SeededClockTest : public velmora_test::EngineTest {};

TEST_F(SeededClockTest, TheClockStartsFromTheSeedAndFollowsEngineTime) {
    auto facts = std::make_shared<velmora::ScriptedPlatformInfo>();
    // All three share the same facts, so only the seed can set their clocks apart.
    velmora::SeededClockPlatformInfo a(facts, 7), b(facts, 7), c(facts, 8);
    EXPECT_EQ(a.Now(), b.Now());
    EXPECT_NE(a.Now(), c.Now());
    auto before = a.Now();
    StepSeconds(2);
    EXPECT_NEAR(std::chrono::duration<double>(a.Now() - before).count(), 2.0, 1e-3);
    EXPECT_EQ(a.SystemLanguage(), facts->SystemLanguage()) << "the other facts are the device's";
}

}  // namespace
