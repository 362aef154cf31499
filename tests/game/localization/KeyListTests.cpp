// The game's translation content: every key the game uses is in the one key list, and every offered
// language translates every listed key.
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "engine/json/Record.h"
#include "game/core/localization/Translation.h"
#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

using namespace velmora;

namespace {

const std::filesystem::path kResources = VELMORA_RESOURCE_DIR;
// The resource folder must sit directly under the repository, and its path must not end in a
// slash, or parent_path would only strip the slash.
const std::filesystem::path kRepository = kResources.parent_path();

using velmora_test::ReadFile;

std::set<std::string> KeyList() {
    std::set<std::string> keys;
    std::istringstream in(ReadFile(kResources / "Localization" / "Keys.txt"));
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') keys.insert(line);
    return keys;
}

// Keys written whole in code ("ui.popup.quit.title"); prefixes ending in "." are built on at run time.
std::set<std::string> KeysUsed() {
    std::set<std::string> used;
    // The last character class leaves out the dot and the closing quote must follow it, so
    // "ui.popup.quit.title" matches while a prefix such as "ui.popup." does not. Capital letters
    // do not match either.
    const std::regex literal(R"re("((?:ui|message)\.[a-z0-9_.]*[a-z0-9_])")re");
    const std::regex documentKey(R"re("localizationKey"\s*:\s*"([^"]+)")re");
    auto scan = [&](const std::filesystem::path& root, const std::regex& pattern, std::set<std::string> exts) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || !exts.count(entry.path().extension().string())) continue;
            // The text needs a name of its own because the regex iterator points into it for the
            // whole loop.
            std::string text = ReadFile(entry.path());
            for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
                used.insert((*it)[1]);
        }
    };
    scan(kRepository / "game", literal, {".h", ".cpp"});
    scan(kResources, documentKey, {".json"});
    return used;
}

std::vector<Language> Languages() {
    std::vector<Language> languages;
    engine::JsonDocument doc;
    // EXPECT is used because ASSERT cannot return from a function that yields a value; after a
    // failure the caller gets whatever was read.
    EXPECT_TRUE(doc.Parse(ReadFile(kResources / "Localization" / "Languages.json"), "Languages"));
    engine::ReadContext context("Languages");
    engine::FieldCodec<std::vector<Language>>::Read(engine::JsonIn(&doc.value(), context, ""), languages);
    return languages;
}

TEST(KeyListTest, EveryKeyTheGameUsesIsListed) {
    // Only one direction is checked: a key that is listed but not used passes.
    const std::set<std::string> listed = KeyList();
    for (const std::string& key : KeysUsed()) EXPECT_TRUE(listed.count(key)) << key << " is used but not in Keys.txt";
}

Translation LoadTranslation(const std::string& language) {
    const std::string source = "Translation-" + language;
    Translation t;
    EXPECT_TRUE(engine::FromJson(ReadFile(kResources / "Localization" / (source + ".json")), t, source)) << source;
    // The capture starts after parsing, so the count covers only what LoadDict logs, which is one
    // error for a repeated key.
    engine::LogCapture log;
    t.LoadDict(source);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << source << " has duplicate keys";
    return t;
}

// A multiset ignores order but keeps counts: a translation may turn "[[A]] of [[B]]" into "[[B]]:
// [[A]]", but it may not drop a placeholder or use it twice.
std::multiset<std::string> PlaceholdersOf(const std::string& text) {
    auto names = FindPlaceholders(text);
    return {names.begin(), names.end()};
}

TEST(KeyListTest, EveryOfferedLanguageTranslatesExactlyTheListedKeysWithTheSamePlaceholders) {
    const std::set<std::string> listed = KeyList();
    std::vector<Language> languages = Languages();
    for (const char* required :
         {"English", "Turkish", "German", "Spanish", "French", "Portuguese", "Italian", "Russian"})
        EXPECT_TRUE(std::any_of(languages.begin(), languages.end(), [&](const Language& l) {
            return l.Name == required && l.IsActive;
        })) << required;
    const Translation english = LoadTranslation("English");
    // The loop takes every entry of the language file, including those whose IsActive is false.
    for (const Language& language : languages) {
        const Translation t = LoadTranslation(language.Name);
        std::set<std::string> translated;
        for (const auto& [key, value] : t.KeyDict) {
            translated.insert(key);
            EXPECT_FALSE(value.empty()) << language.Name << ": " << key;
            // A key that English lacks has nothing to compare with here; the set comparison below
            // reports it if it is not in the list.
            if (const std::string* original = english.Find(key)) {
                EXPECT_EQ(PlaceholdersOf(value), PlaceholdersOf(*original)) << language.Name << ": " << key;
            }
        }
        EXPECT_EQ(translated, listed) << language.Name << " does not translate exactly the listed keys";
    }
}

}  // namespace
