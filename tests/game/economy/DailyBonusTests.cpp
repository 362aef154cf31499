// The daily bonus with a backend answer put in: which day is offered, what a claim pays and records, and a
// damaged stored streak.
#include "engine/app/EngineComponents.h"
#include "engine/prefs/SecurePrefs.h"
#include "engine/render/ImageCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ServiceLinks.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/core/popups/PopUpManager.h"
#include "game/economy/DailyBonusButtonUI.h"
#include "game/economy/DailyBonusManager.h"
#include "game/economy/DailyBonusPopUp.h"
#include "tests/game/garage/GarageSceneTest.h"

#include <optional>
#include <string>

using namespace velmora;

namespace {

// The fixture runs the daily bonus on the game's own managers and replaces only the backend, with
// the members online and today. A test calls Start, sets today, calls CheckDailyBonus and steps
// the engine until the pop-up can be found. It then compares the pop-up, the coins, the recorded
// events and the streak held in the common record.
class DailyBonusTest : public velmora_test::GarageTest {
protected:
    DailyBonusTest() {
        engine::RegisterEngineComponents();
        engine::ImageCodec::Install(std::make_shared<engine::BlankImageCodec>());
        DefineGameLayers();
    }
    // Install is static, so the codec would stay in place after this test if it were not taken out
    // here.
    ~DailyBonusTest() override { engine::ImageCodec::Install(nullptr); }

    // The managers, a screen with a canvas, and a backend online whose server day is `today`.
    // Without `last` the streak stays as stored.
    DailyBonusManager* Start(std::optional<DailyBonusData> last, const std::vector<DailyBonusInfo>& table = {}) {
        // An empty table leaves the settings' own DailyBonusList in place, so only tests that care
        // about amounts pass one.
        StartCars([&](FirebaseSettings& s) {
            if (!table.empty()) s.DailyBonusList = table;
        });
        // This comes after StartCars, because the common record has to be loaded before its streak
        // can be replaced.
        if (last) Common()->dailyBonusData = *last;
        LocalizationManager* languages = LocalizationManager::Instance();
        EXPECT_TRUE(StepUntil([&] { return languages->IsReady(); }));
        engine->LoadSceneNow(VelmoraConstants::SCENE_MAP_SELECTION);
        DailyBonusManager* bonus = DailyBonusManager::Instance();
        // Both managers have to be ready: one decides on the offer, the other is needed to show
        // its pop-up.
        EXPECT_TRUE(StepUntil([&] { return bonus->IsReady() && PopUpManager::Instance()->IsReady(); }));
        // The hooks capture this and read the members at each call, so a test can change online or
        // today after Start and the next check sees it.
        ServiceLinks::Current().isBackendOnline = [this] { return online; };
        ServiceLinks::Current().serverDayOfYear = [this] { return today; };
        return bonus;
    }
    DailyBonusPopUp* PopUp() const { return engine->FindObjectOfType<DailyBonusPopUp>(); }
    std::vector<DailyBonusButtonUI*> Buttons() const { return engine->FindObjectsOfType<DailyBonusButtonUI>(); }

    bool online = true;
    int today = 0;
};

struct StreakCase {
    const char* name;
    int today;
    int offeredDay;  // 0: nothing offered
    // Null means that the case makes no check on events, not that none may be recorded.
    const char* event;
};

// GoogleTest finds this function by its name and prints the case's name in a failure instead of
// its raw bytes.
void PrintTo(const StreakCase& c, std::ostream* out) { *out << c.name; }

class StreakTest : public DailyBonusTest, public ::testing::WithParamInterface<StreakCase> {};

// Claimed on day 100 as the streak's day 3.
TEST_P(StreakTest, OffersTheNextDayTheFirstDayOrNothing) {
    const StreakCase& c = GetParam();
    DailyBonusManager* bonus = Start(DailyBonusData{.lastDailyBonusDayOfYear = 100, .lastDailyBonusIndex = 3});
    today = c.today;
    EXPECT_EQ(bonus->CheckDailyBonus(), c.offeredDay != 0);
    // CheckDailyBonus answers at once, but the pop-up is looked for only after the engine has
    // stepped.
    Step(2);
    ASSERT_EQ(PopUp() != nullptr, c.offeredDay != 0);
    if (c.offeredDay) {
        EXPECT_EQ(PopUp()->activeDayIndex, c.offeredDay);
    }
    if (c.event) {
        EXPECT_EQ(recorder->Count(c.event), 1);
    }
    // The check counts as made even when it offered nothing, as in SameDay, so a second call in
    // the same run returns false.
    EXPECT_TRUE(bonus->isChecked);
    EXPECT_FALSE(bonus->CheckDailyBonus()) << "once per run";
}

// Only the day right after the claim continues the streak: 101 is 100 + 1, so day 3 + 1 = 4 is
// offered. Day 100 again offers nothing, 102 leaves a gap and restarts at day 1, and day 1 of a
// new year, lower than the stored 100, restarts as well.
INSTANTIATE_TEST_SUITE_P(Days, StreakTest,
                         ::testing::Values(StreakCase{"NextDay", 101, 4, nullptr},
                                           StreakCase{"SameDay", 100, 0, "DailyBonus_AlreadyClaimed"},
                                           StreakCase{"DayMissed", 102, 1, "DailyBonus_Reset"},
                                           StreakCase{"NewYear", 1, 1, "DailyBonus_Reset"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyBonusTest, OfflineBackendOffersNothingAndChangesNothing) {
    DailyBonusManager* bonus = Start(DailyBonusData{.lastDailyBonusDayOfYear = 100, .lastDailyBonusIndex = 3});
    online = false;
    // Day 101 would offer day 4 if the backend were online, so the refusal below can only come
    // from the backend being offline.
    today = 101;
    const int coins = Coins();
    EXPECT_FALSE(bonus->CheckDailyBonus());
    Step(2);
    EXPECT_EQ(PopUp(), nullptr);
    EXPECT_FALSE(bonus->isChecked) << "a later visit may still check";
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Common()->dailyBonusData.lastDailyBonusDayOfYear, 100);
}

// A table of 7 with the streak at day 9: day 9 is offered, the last entry pays, every button is open.
TEST_F(DailyBonusTest, PastTheTableTheLastDayPaysOnceAndEveryDayShowsClaimed) {
    std::vector<DailyBonusInfo> table;
    for (int day = 1; day <= 7; ++day) table.push_back({.Day = day, .Amount = day * 1000});
    // The stored index is 8 and the day follows directly, so the streak reaches 8 + 1 = 9, two
    // past the table's end.
    DailyBonusManager* bonus = Start(DailyBonusData{.lastDailyBonusDayOfYear = 100, .lastDailyBonusIndex = 8}, table);
    today = 101;
    SetCoins(10);
    ASSERT_TRUE(bonus->CheckDailyBonus());
    Step(3);
    ASSERT_NE(PopUp(), nullptr);
    EXPECT_EQ(PopUp()->activeDayIndex, 9);
    std::vector<DailyBonusButtonUI*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 7u);
    // Each of the seven entries lies at or below day 9, so none may be dark or closed.
    for (DailyBonusButtonUI* button : buttons) {
        EXPECT_TRUE(button->tick->gameObject()->activeSelf()) << button->gameObject()->name;
        EXPECT_TRUE(button->GetComponent<engine::Button>()->interactable);
        EXPECT_FALSE(button->darkenBGList[0]->activeSelf());
    }
    // The children come in hierarchy order, so the last one should be the button for day 7. The
    // name check guards the clicks below against a changed order.
    DailyBonusButtonUI* last = engine->FindObjectOfType<DailyBonusPopUp>()->GetComponentsInChildren<DailyBonusButtonUI>().back();
    EXPECT_EQ(last->gameObject()->name, "DailyBonusItem7");
    // Entry 7 holds 7 * 1000 coins, written with a dot between the thousands. The plus in the
    // title tells the player that this entry also serves the days after 7.
    EXPECT_EQ(last->amount->text, "X7.000");
    EXPECT_EQ(last->title->GetComponent<engine::Text>()->text, "DAY 7+");

    // Two clicks on one button and a direct call on another make three attempts at the same claim.
    // Only the first may pay: 10 + 7000 = 7010.
    last->GetComponent<engine::Button>()->onClick.Invoke();
    last->GetComponent<engine::Button>()->onClick.Invoke();
    buttons.front()->DailyBonusClicked();
    EXPECT_EQ(Coins(), 7010) << "paid once";
    EXPECT_EQ(recorder->Count("DailyBonusPopup_Claim"), 1);
    // The event and the stored index carry the streak's day 9, not the table's entry 7, so the
    // count keeps growing past the table.
    EXPECT_EQ(recorder->Find("DailyBonusPopup_Claim")->parameters.at("Day"), LogValue(9));
    EXPECT_EQ(Common()->dailyBonusData.lastDailyBonusDayOfYear, 101);
    EXPECT_EQ(Common()->dailyBonusData.lastDailyBonusIndex, 9);
    // The pop-up stays open while the coins fly, and the extra 0.2 seconds let it close before the
    // check.
    StepSeconds(DailyBonusPopUp::kCoinFlightSeconds + 0.2);
    EXPECT_EQ(PopUp(), nullptr) << "closed once the coins have flown";
}

TEST_F(DailyBonusTest, DaysToComeAreDarkAndClosedAndAMissingDayRecordsTheClaimWithoutPay) {
    // The index 1 claimed on day 100 makes day 101 the streak's day 2, which falls in the gap
    // between entries 1 and 3.
    DailyBonusManager* bonus = Start(DailyBonusData{.lastDailyBonusDayOfYear = 100, .lastDailyBonusIndex = 1},
                                     {{.Day = 1, .Amount = 50}, {.Day = 3, .Amount = 100}, {.Day = 4, .Amount = 150}});
    today = 101;
    SetCoins(0);
    ASSERT_TRUE(bonus->CheckDailyBonus());
    Step(3);
    for (DailyBonusButtonUI* button : Buttons()) {
        // The buttons stand for days 1, 3 and 4, so with the streak at day 2 only the first is
        // open.
        const bool open = button->dailyBonusInfo.Day <= 2;
        EXPECT_EQ(button->tick->gameObject()->activeSelf(), open) << button->gameObject()->name;
        EXPECT_EQ(button->darkenBGList[0]->activeSelf(), !open);
        EXPECT_EQ(button->GetComponent<engine::Button>()->interactable, open);
        // The direct call goes past the button's interactable flag, so DailyBonusClicked itself
        // has to refuse the closed days.
        button->DailyBonusClicked();
    }
    // Day 2 lies inside the table's range, so the last entry does not step in as it does for a
    // streak past the end.
    EXPECT_EQ(Coins(), 0) << "the table has no day 2";
    EXPECT_EQ(recorder->Count("DailyBonusPopup_Claim"), 1) << "only the open day claims";
    EXPECT_EQ(recorder->Count("DailyBonusPopup_GiveReward"), 0);
    // The streak moves on although nothing was paid, so a gap in the table does not hold the
    // player on the same day.
    EXPECT_EQ(Common()->dailyBonusData.lastDailyBonusIndex, 2);
}

// The streak sits in the common record with the cars and maps owned: damage to it costs only the streak.
TEST_F(DailyBonusTest, ADamagedStoredStreakStartsAgainAndTheRestOfTheRecordIsKept) {
    // The four kinds of damage are text in place of a number, a day no year has, a negative index,
    // and an array where an object belongs.
    for (const char* streak : {R"({"lastDailyBonusDayOfYear":"Tuesday","lastDailyBonusIndex":3})",
                               R"({"lastDailyBonusDayOfYear":999,"lastDailyBonusIndex":3})",
                               R"({"lastDailyBonusDayOfYear":100,"lastDailyBonusIndex":-40})", R"([100,3])"}) {
        SCOPED_TRACE(streak);
        // The record around the streak is well formed, and its session count and cars are there to
        // show that they survive the damage.
        engine::SecurePrefs::SetString("CommonData",
                                       std::string(R"({"sessionCount":9,"unlockedCarList":[1,4],"dailyBonusData":)") +
                                           streak + "}");
        engine::SecurePrefs::Save();
        // An ordinary save on the way out would write the running game's record over the damaged
        // one.
        RelaunchWithoutSaving();
        // Without this, a message from the previous streak could satisfy the log checks of this
        // pass.
        log.Clear();
        // No streak is passed, so the one read from storage stays in place.
        DailyBonusManager* bonus = Start(std::nullopt);
        EXPECT_EQ(Common()->dailyBonusData.lastDailyBonusDayOfYear, 0);
        EXPECT_EQ(Common()->dailyBonusData.lastDailyBonusIndex, 0);
        EXPECT_TRUE(log.Contains("the daily bonus streak is not valid; it starts again from day 1", engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains("dailyBonusData", engine::LogLevel::Error)) << "the error names where";
        // The error has to be handled at the streak; had it reached LoadData, the whole record
        // would be at risk.
        EXPECT_FALSE(log.Contains("DataManager :: LoadData :: Exception"));
        EXPECT_EQ(Common()->sessionCount, 9);
        EXPECT_EQ(Common()->unlockedCarList, (std::vector<int>{1, 4}));
        today = 101;
        ASSERT_TRUE(bonus->CheckDailyBonus());
        Step(2);
        EXPECT_EQ(PopUp()->activeDayIndex, 1);
    }
}

}  // namespace

namespace {

// The garage asks for the bonus on every visit but the first one, and not while an update is required.
class GarageDailyBonusTest : public velmora_test::GarageSceneTest {
protected:
    // The garage itself asks for the bonus, so the backend hooks have to be set before it opens.
    // The result tells whether a pop-up is there at the end, after one visit or after two.
    bool BonusOfferedOnVisit(bool firstVisitDone, const char* minVersion = "1.0.0") {
        ServiceLinks::Current().isBackendOnline = [] { return true; };
        ServiceLinks::Current().serverDayOfYear = [] { return 101; };
        OpenGarage([&](FirebaseSettings& s) { s.MinVersionInfo.Android = minVersion; });
        if (firstVisitDone) {
            // The flag reads the other way round from its name: true means that the first visit is
            // over.
            Common()->isFirstInstall = true;
            engine->LoadSceneNow("CarSelection");
            EXPECT_TRUE(StepUntil([&] { return engine->FindObjectOfType<CarSelectionController>()->isReady; }));
            // The pop-up needs a few steps after the garage is ready, so a false result means no
            // offer and not one still on its way.
            Step(3);
        }
        return engine->FindObjectOfType<DailyBonusPopUp>() != nullptr;
    }
};

TEST_F(GarageDailyBonusTest, TheFirstVisitOffersNothingTheNextOneDoes) {
    EXPECT_FALSE(BonusOfferedOnVisit(false));
    EXPECT_TRUE(Common()->isFirstInstall) << "the first visit is over";
}

TEST_F(GarageDailyBonusTest, ALaterVisitOffersTheBonus) { EXPECT_TRUE(BonusOfferedOnVisit(true)); }

// The required version 9.0.0 replaces the default 1.0.0, which lets the offer through in the test
// above; the two tests differ in nothing else.
TEST_F(GarageDailyBonusTest, NothingIsOfferedWhileAnUpdateIsRequired) { EXPECT_FALSE(BonusOfferedOnVisit(true, "9.0.0")); }

}  // namespace
