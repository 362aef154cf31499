/*
 * Tests how version texts are compared and which updaters run because of it. The first suite feeds
 * pairs of versions to the two comparison helpers. The second stores a version, plants settings
 * that the updaters change, runs the check and reads from those settings which updater acted.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SecurePrefs.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/GameManager.h"
#include "game/core/VersionUpdater.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "tests/game/startup/GameTest.h"

using namespace velmora;
using velmora_test::GameTest;

namespace {

// Both answers are listed because they are not opposites of a reversed comparison: when either
// text does not parse, both are false.
struct VersionCase {
    const char* a;
    const char* b;
    bool less;
    bool lessOrEqual;
    // GoogleTest finds this function and prints the pair in readable form when a case fails.
    friend void PrintTo(const VersionCase& c, std::ostream* os) { *os << '"' << c.a << "\" vs \"" << c.b << '"'; }
};

class VersionCompareTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionCompareTest, ComparesPartByPartAndRefusesWhatDoesNotParse) {
    const VersionCase& c = GetParam();
    EXPECT_EQ(CorvaneUtilities::IsVersionLessThan(c.a, c.b), c.less) << c.a << " < " << c.b;
    EXPECT_EQ(CorvaneUtilities::IsVersionLessThanOrEqual(c.a, c.b), c.lessOrEqual) << c.a << " <= " << c.b;
}

INSTANTIATE_TEST_SUITE_P(
    Versions, VersionCompareTest,
    ::testing::Values(VersionCase{"1.5.5", "1.5.7", true, true}, VersionCase{"1.5.7", "1.5.7", false, true},
                      VersionCase{"1.10.0", "1.9.9", false, false}, VersionCase{"0.0.0", "1.5.2", true, true},
                      VersionCase{"1.5", "1.5.0", true, true}, VersionCase{"1.2.3.4", "1.2.3.5", true, true},
                      VersionCase{"1", "2", false, false}, VersionCase{"1.2.3.4.5", "9.0", false, false},
                      VersionCase{"1.x", "2.0", false, false}, VersionCase{"", "1.0", false, false},
                      VersionCase{"-1.0", "1.0", false, false}));

// Which updaters act, by the version stored at the last run.
struct UpdateCase {
    const char* stored;  // nullptr: never stored
    bool ran152;
    bool ran157;
    friend void PrintTo(const UpdateCase& c, std::ostream* os) { *os << "stored " << (c.stored ? c.stored : "nothing"); }
};

class VersionUpdaterTest : public GameTest, public ::testing::WithParamInterface<UpdateCase> {
protected:
    // The managers are created and given a frame here, before the test body asks for the stored
    // record.
    VersionUpdaterTest() {
        DataManager::Instance();
        GameManager::Instance();
        Step();
    }
};

TEST_P(VersionUpdaterTest, EachUpdaterActsWhenTheStoredVersionIsBelowItsOwn) {
    auto common = DataManager::Instance()->GetData<CommonData>();
    ASSERT_NE(common, nullptr);
    // For nullptr the field is left unset, which is a different case from storing an empty text.
    if (GetParam().stored) common->Version = GetParam().stored;
    engine::PlayerPrefs::SetString("ActiveLanguage", "German");
    engine::SecurePrefs::SetString("SelectedMap", "Mars");

    // The null entry must be dropped, so two of the three remain in the list.
    VersionUpdaterHelper::AddVersionUpdaters(
        {std::make_shared<VersionUpdater_1_5_2>(), nullptr, std::make_shared<VersionUpdater_1_5_7>()});
    EXPECT_EQ(VersionUpdaterHelper::versionUpdaterList().size(), 2u);
    VersionUpdaterHelper::CheckVersionUpdate();

    // The 1.5.2 updater unlocks both maps and selects Endless; the 1.5.7 updater removes the
    // stored language.
    EXPECT_EQ(common->IsMapUnlocked(MapType::Earth), GetParam().ran152);
    EXPECT_EQ(common->IsMapUnlocked(MapType::Endless), GetParam().ran152);
    EXPECT_EQ(engine::SecurePrefs::GetString("SelectedMap"), GetParam().ran152 ? "Endless" : "Mars");
    EXPECT_EQ(!engine::PlayerPrefs::HasKey("ActiveLanguage"), GetParam().ran157);
    // The current version is written in every case, even when no updater ran or the stored version
    // was higher.
    EXPECT_EQ(common->Version.value_or(""), "1.6.0");
}

// 1.5.5 is already past 1.5.2, so only the later updater acts, and 1.5.7 is not below itself.
// Empty text counts as never stored and runs both, while "garbage" fails to parse, compares as not
// less and runs neither.
INSTANTIATE_TEST_SUITE_P(StoredVersions, VersionUpdaterTest,
                         ::testing::Values(UpdateCase{nullptr, true, true}, UpdateCase{"", true, true},
                                           UpdateCase{"1.5.5", false, true}, UpdateCase{"1.5.7", false, false},
                                           UpdateCase{"2.0", false, false}, UpdateCase{"garbage", false, false}));

}  // namespace
