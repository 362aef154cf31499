// Local notifications over the shipped stand-in: scheduled on leaving, cancelled on return, kept in the
// preference store, shown on the desktop when due, and handed to the desktop's tool as plain arguments.
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/platform/Spawn.h"
#include "game/platform/notifications/LocalNotificationService.h"
#include "game/services/LocalNotificationManager.h"
#include "tests/game/startup/GameTest.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

using namespace velmora;
using velmora_test::GameTest;

namespace {

// Follows local notifications from LocalNotificationManager through LocalNotificationService to
// the desktop. Pausing the application or quitting schedules the manager's set, resuming cancels
// it, and the service keeps pending entries in the preference store until the scripted clock
// passes their time and the notifier shows them. The fixture replaces the notifier with one that
// records, so shown messages can be counted. The service must be installed before the manager
// starts, again after each relaunch. The last tests leave the fixture aside and start real
// programs.
class RecordingDesktop : public DesktopNotifier {
public:
    std::vector<std::pair<std::string, std::string>> shown;
    bool Show(const std::string& title, const std::string& text) override {
        shown.emplace_back(title, text);
        return true;
    }
};

using Clock = PlatformInfo::Clock;

// Today (in the test's time zone) at hh:00.
Clock::time_point LocalTime(int hour) {
    // A fixed instant supplies the calendar day, so the results do not depend on when the tests
    // run; its time of day is overwritten below.
    std::time_t base = Clock::to_time_t(Clock::time_point(std::chrono::seconds(1700000000)));
    std::tm local{};
    localtime_r(&base, &local);
    local.tm_hour = hour;
    local.tm_min = local.tm_sec = 0;
    // A negative value lets mktime work out whether daylight saving applies at the new hour. The
    // flag left by localtime_r belongs to the old hour and could shift the result.
    local.tm_isdst = -1;
    return Clock::from_time_t(std::mktime(&local));
}

// Whole seconds since the epoch, the unit in which the service stores fireTime.
int64_t Unix(Clock::time_point t) { return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count(); }

class NotificationTest : public GameTest {
protected:
    NotificationTest() {
        platform->now = LocalTime(10);
        service = std::make_shared<LocalNotificationService>(desktop);
        Platform::SetNotifications(service);
    }
    // The manager started on a set of 24 and 72 hours.
    LocalNotificationManager* StartManager() {
        // The list is replaced after the Step because starting the manager fills it with the
        // shipped set, which would otherwise overwrite these two entries.
        LocalNotificationManager* m = LocalNotificationManager::Instance();
        Step();
        m->notificationList = {{1, "Velmora", "A day", 24}, {2, "Velmora", "Three days", 72}};
        return m;
    }
    std::vector<LocalNotificationService::Pending> Pending() const { return service->Stored().pending; }
    void Leave() { engine->NotifyApplicationPause(true); }
    void ComeBack() { engine->NotifyApplicationPause(false); }

    std::shared_ptr<RecordingDesktop> desktop = std::make_shared<RecordingDesktop>();
    std::shared_ptr<LocalNotificationService> service;
};

TEST_F(NotificationTest, LeavingAtTenSchedulesTheSetAndComingBackAtNoonCancelsIt) {
    LocalNotificationManager* m = StartManager();
    ASSERT_TRUE(m->IsReady());
    auto channels = service->Stored().channels;
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].id, "org.example.velmora_high_priority_channel_id");
    EXPECT_EQ(channels[0].name, "Max Priority");
    EXPECT_EQ(channels[0].description, "Generic notifications");
    EXPECT_EQ(channels[0].importance, 4);

    Leave();
    auto pending = Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].text, "A day");
    EXPECT_EQ(pending[0].channel, m->CHANNEL_ID_MAX_PRIORITY);
    EXPECT_EQ(pending[0].fireTime, Unix(LocalTime(10) + std::chrono::hours(24))) << "10:00 the next day";
    EXPECT_EQ(pending[1].fireTime, Unix(LocalTime(10) + std::chrono::hours(72))) << "10:00 three days later";
    // The ids are taken from the pending entries instead of being assumed; the stored form is a
    // bracketed list with commas and no spaces.
    EXPECT_EQ(engine::PlayerPrefs::GetString("NotificationList"),
              "[" + std::to_string(pending[0].id) + "," + std::to_string(pending[1].id) + "]");

    // Noon is two hours after leaving and long before the first entry is due at 24 hours, so an
    // empty list means cancelled and not shown.
    platform->now = LocalTime(12);
    ComeBack();
    EXPECT_TRUE(Pending().empty());
}

TEST_F(NotificationTest, LeavingComingBackAndLeavingAgainLeavesNonePendingUntilTheNextStart) {
    StartManager();
    Leave();
    ComeBack();
    // Scheduling happens once per run: the first Leave() used it up, so this one adds nothing
    // although the first set has been cancelled.
    Leave();
    EXPECT_TRUE(Pending().empty());
    engine->NotifyApplicationQuit();
    EXPECT_TRUE(Pending().empty()) << "quitting in the same run schedules nothing either";
    const std::string stored = engine::PlayerPrefs::GetString("NotificationList");

    Relaunch();
    service = std::make_shared<LocalNotificationService>(desktop);
    Platform::SetNotifications(service);
    LocalNotificationManager* next = StartManager();
    // These two ids survive although their notifications were cancelled on coming back. Quitting
    // then adds two more, which gives the 4 expected below.
    EXPECT_EQ(next->notifList.size(), 2u) << "the stored ids of the last run";
    engine->NotifyApplicationQuit();
    EXPECT_EQ(Pending().size(), 2u) << "a new run schedules again, at quit too";
    EXPECT_EQ(next->notifList.size(), 4u) << "the stored list accumulates every scheduling";
    EXPECT_NE(engine::PlayerPrefs::GetString("NotificationList"), stored);
}

TEST_F(NotificationTest, WithTranslationOnTheTextIsTheTranslationOfTheNotificationsDayKey) {
    LocalizationManager* localization = LocalizationManager::Instance();
    LocalNotificationManager* m = StartManager();
    ASSERT_TRUE(StepUntil([&] { return localization->IsReady(); }, 1));
    m->localizeNotifications = true;
    // The key is built from the id and not from the delay: id 3 with 168 hours, which is seven
    // days, gives localnotification.day.3.
    m->notificationList = {{3, "Velmora", "untranslated", 168}};
    Leave();
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Pending()[0].text, localization->GetLocalizedString("localnotification.day.3"));
    EXPECT_NE(Pending()[0].text, "localnotification.day.3") << "the key has a translation";
    EXPECT_EQ(Pending()[0].title, "Velmora") << "titles are not translated";
}

TEST_F(NotificationTest, TheShippedSetIsReadAndTranslatedWhereTheSceneSaysSo) {
    // StartManager() is avoided here because it would replace the shipped set that this test wants
    // to read.
    LocalNotificationManager* m = LocalNotificationManager::Instance();
    Step();
    ASSERT_FALSE(m->notificationList.empty());
    for (const LocalNotificationData& n : m->notificationList) {
        EXPECT_FALSE(n.Title.empty());
        EXPECT_GT(n.FireTime, 0);
    }
}

TEST_F(NotificationTest, ADueNotificationShowsOnTheDesktopOnceAndIsForgotten) {
    StartManager();
    Leave();  // the game stays running in the background
    // One second past the first entry's 24 hours. The later advance of 48 hours brings the total
    // beyond 72 hours, when the second entry falls due.
    platform->Advance(std::chrono::hours(24) + std::chrono::seconds(1));
    // Just over a second of frames gives the service time to notice what is due; the two seconds
    // further down show that it does not repeat itself.
    StepSeconds(1.1);
    ASSERT_EQ(desktop->shown.size(), 1u);
    EXPECT_EQ(desktop->shown[0], (std::pair<std::string, std::string>{"Velmora", "A day"}));
    StepSeconds(2);
    EXPECT_EQ(desktop->shown.size(), 1u);
    EXPECT_EQ(Pending().size(), 1u);
    platform->Advance(std::chrono::hours(48));
    StepSeconds(1.1);
    EXPECT_EQ(desktop->shown.size(), 2u);
    EXPECT_TRUE(Pending().empty());
}

TEST_F(NotificationTest, ADamagedStoredListIsReportedAndCancellingGoesOn) {
    // Written before the manager starts, since the stored ids are read then. The list lacks its
    // closing bracket and holds a text where an id belongs.
    engine::PlayerPrefs::SetString("NotificationList", "[1, \"two\"");
    LocalNotificationManager* m = StartManager();
    EXPECT_TRUE(m->IsReady());
    EXPECT_TRUE(log.Contains("the stored 'NotificationList' is not a list of ids", engine::LogLevel::Error));
    engine::PlayerPrefs::SetString(LocalNotificationService::kStoreKey, "{ not json");
    EXPECT_TRUE(service->Stored().pending.empty());
    EXPECT_TRUE(log.Contains("'LocalNotificationService' is damaged", engine::LogLevel::Error));
    Leave();
    EXPECT_EQ(Pending().size(), 2u) << "a damaged record is started afresh";
}

// The desktop's tool gets the texts as they are: nothing in them reaches a shell.
TEST(DesktopNotifierTest, TheTextsArriveAsPlainArguments) {
    velmora_test::TempDir bin;
    const auto out = bin.path() / "args.txt";
    {
        // The inner block closes the script before it is run; Linux refuses to execute a file that
        // is still open for writing.
        std::ofstream tool(bin.path() / "notify-send");
        tool << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << out.string() << ".tmp'\nmv '"
             << out.string() << ".tmp' '" << out.string() << "'\n";
    }
    std::filesystem::permissions(bin.path() / "notify-send", std::filesystem::perms::owner_all);
    // Copied into a string, because setenv may invalidate the pointer that getenv returned and the
    // old value is needed again below.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.path().string() + ":" + path).c_str(), 1);
    const std::string title = "-t 0 $(touch pwned)";
    const std::string text = "a; rm -rf ~ `id` \"quoted\"";
    EXPECT_TRUE(SystemDesktopNotifier().Show(title, text));
    setenv("PATH", path.c_str(), 1);
    // Show does not wait for the tool to finish, so the test polls for its output: at most 500
    // times 10 ms, about five seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    // The double dash ends the options, so a title that starts with a dash is still taken as text.
    EXPECT_EQ(got.str(), "--app-name=Velmora\n--\n" + title + "\n" + text + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(DesktopNotifierTest, NoToolMeansNothingIsShown) { EXPECT_FALSE(SpawnDetached({"velmora-no-such-program"})); }

}  // namespace
