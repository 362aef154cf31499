/*
 * Checks the game's small helpers: number and timer texts, made-up names, odds, colours, mail
 * links and clock readings. The plain tests call the static helpers directly and need no engine.
 * The tests on ClockTest change the fixture's platform object and then ask the helper again, so
 * the order of settings and checks matters. The last test swaps in a recording opener to see which
 * addresses would have been opened.
 */
#include "game/core/CorvaneUtilities.h"
#include "game/core/StringUtils.h"
#include "game/core/Utilities.h"
#include "game/platform/Platform.h"
#include "tests/game/startup/GameTest.h"
#include "tests/support/EngineTest.h"

#include "engine/core/Random.h"

#include <regex>
#include <set>
#include <string_view>

using namespace velmora;

namespace {

TEST(HelperTest, ThousandsAreSetOffByFullStops) {
    // The pairs sit on both sides of each new group: 999 has no stop and 1000 gets its first. The
    // minus sign is not counted as a digit, so -12500 groups as 12500 does.
    const std::pair<int64_t, const char*> cases[] = {{0, "0"}, {999, "999"}, {1000, "1.000"}, {12500, "12.500"},
                                                     {999999, "999.999"}, {1234567, "1.234.567"}, {-12500, "-12.500"}};
    for (auto [number, text] : cases) EXPECT_EQ(CorvaneUtilities::ToFormattedThousands(number), text);
}

TEST(HelperTest, TimerTextsAndCombinedStrings) {
    EXPECT_EQ(CorvaneUtilities::GetTimerText(0), "0min");
    EXPECT_EQ(CorvaneUtilities::GetTimerText(59), "59min");
    // The input is in minutes. From 60 on it splits into hours and a remainder, and a remainder of
    // 0 is still written; 125 is 2 * 60 + 5.
    EXPECT_EQ(CorvaneUtilities::GetTimerText(60), "1hr 0min");
    EXPECT_EQ(CorvaneUtilities::GetTimerText(125), "2hr 5min");
    EXPECT_EQ(StringUtils::CombineStrings({}), "");
    EXPECT_EQ(StringUtils::CombineStrings({"LevelStarted_", "12"}), "LevelStarted_12");
    EXPECT_EQ(StringUtils::CombineStrings({"a"}), "a") << "the shared buffer starts empty each time";
}

// Consonant groups hold no vowel, so each run of vowels ends one consonant-vowel pair.
int PairCount(const std::string& name) {
    // The letter y counts as a vowel here because the pattern in the name test lists it as one.
    const auto vowel = [](char c) { return std::string_view("aeiouy").find(c) != std::string_view::npos; };
    int pairs = 0;
    // Only the last vowel of a run counts: "Taero" has the runs "ae" and "o", so 2 pairs. The size
    // test comes first, so the next letter is not read past the end.
    for (size_t i = 0; i < name.size(); ++i)
        if (vowel(name[i]) && (i + 1 == name.size() || !vowel(name[i + 1]))) ++pairs;
    return pairs;
}

TEST(HelperTest, MadeUpNamesHaveTwoPairsForFourLettersAndThreeForFiveOrSix) {
    // One opening pair and one or two more make two or three pairs in all. If the opening
    // consonant group has two letters, both must be capitals. The later groups accept any small
    // letter, so the pattern alone cannot tell the number of pairs; PairCount does that.
    const std::regex name("[A-Z]{1,2}[aeiouy]{1,2}([a-z]{1,2}[aeiouy]{1,2}){1,2}");
    for (auto [len, pairs] : {std::pair{4, 2}, std::pair{5, 3}, std::pair{6, 3}})
        for (int i = 0; i < 30; ++i) {
            // The requested length is checked only through the pairs it leads to, not against the
            // size of the name.
            const std::string made = CorvaneUtilities::GenerateName(len);
            EXPECT_EQ(PairCount(made), pairs) << len << ": " << made;
            EXPECT_TRUE(std::regex_match(made, name)) << made;
        }
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        std::string nick = CorvaneUtilities::GenerateNickName();
        size_t space = nick.find(' ');
        // This has to stop the test: with npos, space + 1 wraps round to 0 and both parts would be
        // the whole name.
        ASSERT_NE(space, std::string::npos) << nick;
        for (const std::string& part : {nick.substr(0, space), nick.substr(space + 1)}) {
            EXPECT_TRUE(std::regex_match(part, name)) << nick;
            seen.insert(PairCount(part));
        }
    }
    // Both pair counts must turn up among the 400 parts collected above.
    EXPECT_EQ(seen, (std::set<int>{2, 3})) << "lengths 4, 5 and 6 are all drawn";
    // Each number has one to five digits and no leading zero, so it lies between 1 and 99999.
    EXPECT_TRUE(std::regex_match(CorvaneUtilities::GenerateRandomPlayerName(),
                                 std::regex("Player_[1-9][0-9]{0,4}_[1-9][0-9]{0,4}")));
}

// The draw is from 1 to 100 and a draw equal to p counts: p = 1 wins now and then, p = 100 always.
TEST(HelperTest, ProbabilitiesCountTheDrawEqualToThem) {
    // A fixed seed gives the same draws in each run, so the bounds below cannot fail by chance.
    engine::Random::InitState(7);
    int wonByOne = 0;
    for (int i = 0; i < 3000; ++i) {
        EXPECT_TRUE(CorvaneUtilities::CheckProbability(100));
        EXPECT_FALSE(CorvaneUtilities::CheckProbability(0));
        wonByOne += CorvaneUtilities::CheckProbability(1) ? 1 : 0;
    }
    // One chance in a hundred over 3000 rounds gives about 30 wins; the bounds accept 11 to 59.
    EXPECT_GT(wonByOne, 10);
    EXPECT_LT(wonByOne, 60);
}

TEST(HelperTest, HexColoursWithOrWithoutAlpha) {
    // Eight digits are red, green, blue and alpha, two each: B6 is 182, so red is 182 / 255.
    auto c = CorvaneUtilities::HexToColor("B6B0FFFF");
    EXPECT_FLOAT_EQ(c.r, 0xB6 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 1.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    // Six digits leave alpha at full. Both the # and the 0x prefix are skipped before the digits
    // are read.
    EXPECT_FLOAT_EQ(CorvaneUtilities::HexToColor("#777683").a, 1.0f);
    EXPECT_FLOAT_EQ(CorvaneUtilities::HexToColor("0x00000080").a, 128 / 255.0f);
    // Text that is not hexadecimal gives a colour with no red instead of throwing.
    EXPECT_FLOAT_EQ(CorvaneUtilities::HexToColor("zz").r, 0.0f);
}

TEST(HelperTest, MailAddressesAndTimestamps) {
    // An empty body leaves out the whole body parameter, not just its value.
    EXPECT_EQ(CorvaneUtilities::MailAddress("a@b.c", "Velmora Feedback", ""), "mailto:a@b.c?subject=Velmora Feedback");
    EXPECT_EQ(CorvaneUtilities::MailAddress("a@b.c", "Hi", "Text"), "mailto:a@b.c?subject=Hi&body=Text");
    auto moment = std::chrono::system_clock::time_point(std::chrono::milliseconds(1700000000999));
    // The 999 milliseconds are cut off, not rounded up to the next second.
    EXPECT_EQ(Extensions::ToUnixTimestamp(moment), 1700000000);
}

using ClockTest = velmora_test::GameTest;

TEST_F(ClockTest, TheDownloadSourceIsAStoreOnlyOnAndroid) {
    // The installer is set before the platform name, so the first check can fail only because of
    // the platform.
    platform->installer = "com.android.vending";
    EXPECT_FALSE(CorvaneUtilities::IsDownloadSourceGooglePlay()) << "not on Android";
    platform->platformName = "Android";
    EXPECT_TRUE(CorvaneUtilities::IsDownloadSourceGooglePlay());
    EXPECT_FALSE(CorvaneUtilities::IsDownloadSourceAmazonStore());
    platform->installer = "com.amazon.venezia";
    EXPECT_TRUE(CorvaneUtilities::IsDownloadSourceAmazonStore());
    // With no installer known the answer must be no, even on Android.
    platform->installer.reset();
    EXPECT_FALSE(CorvaneUtilities::IsDownloadSourceGooglePlay());
}

TEST_F(ClockTest, SystemMillisecondsFollowThePlatformClock) {
    // The exact comparison relies on the fixture's clock, which starts at this moment and is moved
    // on by Advance.
    EXPECT_DOUBLE_EQ(Utilities::SystemTimeInMilliseconds(), 1700000000000.0);
    platform->Advance(std::chrono::milliseconds(1500));
    EXPECT_DOUBLE_EQ(Utilities::SystemTimeInMilliseconds(), 1700000001500.0);
}

}  // namespace

namespace {

class AddressTest : public velmora_test::EngineTest {};

TEST_F(AddressTest, MailGoesToTheOpenerAndOddAddressesAreRefused) {
    auto opener = std::make_shared<velmora::RecordingAddressOpener>();
    // The opener has to be in place before SendEMail runs; the test keeps its own pointer to read
    // what arrived.
    velmora::Platform::SetAddresses(opener);
    velmora::CorvaneUtilities::SendEMail("a@b.c", "Hi", "");
    EXPECT_EQ(opener->opened, (std::vector<std::string>{"mailto:a@b.c?subject=Hi"}));
    for (const char* bad : {"--help", "file:///etc/passwd", "javascript:x", ""}) {
        EXPECT_FALSE(opener->Open(bad)) << bad;
        EXPECT_FALSE(velmora::AddressOpener::IsOpenable(bad)) << bad;
    }
    // The refused addresses were not recorded, so the mail link is still the only entry.
    EXPECT_EQ(opener->opened.size(), 1u);
    EXPECT_TRUE(log.Contains("refused to open '--help'"));
}

}  // namespace
