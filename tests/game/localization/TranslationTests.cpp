/*
 * Checks a translation table on its own, without a running game: filling placeholders, finding
 * their names and handling a repeated key.
 */
#include "game/core/localization/Translation.h"

#include "engine/core/Log.h"
#include "engine/json/Record.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

struct FillCase {
    const char* text;
    // Names and values alternate, so an even count is a full set of pairs.
    std::vector<std::string> parameters;
    const char* shown;
    // GoogleTest finds this by argument type and uses it to describe a case in its output.
    friend void PrintTo(const FillCase& c, std::ostream* os) { *os << '"' << c.text << "\" with " << c.parameters.size(); }
};

class FillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTest, FillsOnlyThePlaceholdersThatHaveAPair) {
    Translation t;
    EXPECT_EQ(t.FillLocalizationParameters(GetParam().text, GetParam().parameters), GetParam().shown);
}

// Repeated placeholders are all filled, and those without a pair stay as written. The last name in
// {"Day", "7", "Orphan"} has no value and is ignored, and "[[Lost" is never closed, so it is left
// alone.
INSTANTIATE_TEST_SUITE_P(
    Placeholders, FillTest,
    ::testing::Values(FillCase{"Score: [[Score]]", {"Score", "120"}, "Score: 120"},
                      FillCase{"Score: [[Score]]", {}, "Score: [[Score]]"},
                      FillCase{"[[Price]] coins", {"Price", "1.500", "Extra", "word"}, "1.500 coins"},
                      FillCase{"[[A]] + [[A]] = [[B]]", {"A", "1"}, "1 + 1 = [[B]]"},
                      FillCase{"[[Day]]+", {"Day", "7", "Orphan"}, "7+"},
                      FillCase{"no placeholders", {"Score", "3"}, "no placeholders"},
                      FillCase{"[[Lost", {"Lost", "x"}, "[[Lost"}));

TEST(TranslationTest, PlaceholderNamesAreTheShortestMatchesInOrder) {
    EXPECT_EQ(FindPlaceholders("[[a]] and [[b]] [[a]]"), (std::vector<std::string>{"a", "b", "a"}));
    // The first "]]" ends a name, so "[[x]]]]" gives x and the extra brackets are skipped; spaces
    // inside a name are kept.
    EXPECT_EQ(FindPlaceholders("[[x]]]] [[ y ]]"), (std::vector<std::string>{"x", " y "}));
}

TEST(TranslationTest, ADuplicateKeyKeepsTheFirstTextAndIsLogged) {
    engine::LogCapture log;
    Translation t;
    ASSERT_TRUE(engine::FromJson(R"({"LanguageKey":"en","KeyList":[{"Key":"ui.a","Value":"first"},
        {"Key":"ui.b","Value":"b"},{"Key":"ui.a","Value":"second"}]})", t, "Localization/Translation-Test"));
    // Parsing alone does not build the lookup: LoadDict turns the three listed entries into two
    // keys and logs the repeat.
    t.LoadDict("Localization/Translation-Test");
    ASSERT_NE(t.Find("ui.a"), nullptr);
    EXPECT_EQ(*t.Find("ui.a"), "first");
    EXPECT_EQ(t.KeyDict.size(), 2u);
    EXPECT_TRUE(log.Contains("DuplicateKey --> ui.a", engine::LogLevel::Error));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
