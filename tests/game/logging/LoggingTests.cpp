/*
 * Checks that log calls are passed to every registered logger in the order they were added, and
 * that the analytics logger turns some of them into lines of a file. Loggers are held in one list
 * shared through LogManager's static functions, so the tests count on it being empty when they
 * begin. Each test adds its loggers first, then makes the calls, then looks at what was heard or
 * written.
 */
#include "game/core/logging/GameAnalyticsLogHelper.h"
#include "game/core/logging/LogManager.h"
#include "game/platform/AnalyticsService.h"
#include "tests/game/startup/GameTest.h"

#include <fstream>
#include <sstream>

using namespace velmora;
using velmora_test::EngineTest;
using velmora_test::RecordingLogger;

namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty list, so a missing analytics file shows up as a
    // wrong line count.
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

using LogManagerTest = EngineTest;

TEST_F(LogManagerTest, OneLoggerPerNameAndEveryCallReachesEveryLoggerInOrder) {
    // Both loggers write to this one list, so it shows the order between them as well as the calls
    // each one got.
    std::vector<std::string> heard;
    // Each override records the logger's name, the kind of call and its first argument, as in
    // "A:share:Facebook"; a custom event has no kind, as in "A:LowMemory".
    struct Tagged : LoggerBase {
        std::vector<std::string>* heard;
        Tagged(std::string name, std::vector<std::string>* h) : LoggerBase(std::move(name)), heard(h) {}
        void LogCustom(const std::string& e, const LogParameters&) override { heard->push_back(loggerName + ":" + e); }
        void LogShare(const std::string& m, const std::string&, const std::string&, const std::string&,
                      const LogParameters&) override { heard->push_back(loggerName + ":share:" + m); }
        void LogRating(const std::string& n, const std::string&, const std::string&, const LogParameters&) override {
            heard->push_back(loggerName + ":rate:" + n);
        }
        void LogAchieveLevel(const std::string& l, const LogParameters&) override {
            heard->push_back(loggerName + ":level:" + l);
        }
    };
    // The null entry is skipped, so with the refused second "A" the list holds two loggers.
    LogManager::AddLoggers({std::make_shared<Tagged>("A", &heard), nullptr, std::make_shared<Tagged>("B", &heard)});
    LogManager::AddLogger(std::make_shared<Tagged>("A", &heard));  // a second "A" is not taken
    EXPECT_EQ(LogManager::loggerList().size(), 2u);

    LogManager::LogCustom("LowMemory");
    LogManager::LogShare("Facebook", "score", "text", "1");
    LogManager::LogRating("game", "app", "1");
    LogManager::LogAchieveLevel("Level_3");
    // One call reaches A and then B before the next call begins.
    EXPECT_EQ(heard, (std::vector<std::string>{"A:LowMemory", "B:LowMemory", "A:share:Facebook", "B:share:Facebook",
                                               "A:rate:game", "B:rate:game", "A:level:Level_3", "B:level:Level_3"}));
}

TEST_F(LogManagerTest, TheAnalyticsLoggerAppendsDesignEventsWithoutTheirParameters) {
    LogManager::AddLogger(std::make_shared<GameAnalyticsLogHelper>());
    // Both helpers carry the same name, so the second is not added; otherwise each event would be
    // written twice.
    LogManager::AddLogger(std::make_shared<GameAnalyticsLogHelper>());
    ASSERT_EQ(LogManager::loggerList().size(), 1u);
    EXPECT_EQ(LogManager::loggerList()[0]->loggerName, "GameAnalytics");

    LogManager::LogCustom("LoadingCompleted");
    LogManager::LogCustom("QuitButton_Clicked", {{"ActiveScene", "CarSelection"}, {"Count", 2}});
    LogManager::LogUnlockAchievement("7");
    LogManager::LogShare("Facebook", "score", "text", "1");  // not a design event

    auto lines = Lines(dataDir.path() / LocalAnalytics::kFileName);
    // Four calls leave three lines, because the share adds none.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(R"("type":"design","eventId":"LoadingCompleted")"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(R"("eventId":"QuitButton_Clicked")"), std::string::npos);
    EXPECT_EQ(lines[1].find("CarSelection"), std::string::npos) << "parameters are not sent";
    // The event id is the same for any achievement; the "7" is not part of it.
    EXPECT_NE(lines[2].find(R"("eventId":"Achievement_Unlocked")"), std::string::npos);
}

TEST_F(LogManagerTest, AnAnalyticsFileThatCannotBeWrittenIsReportedOnceAndTheGameGoesOn) {
    // A path below a regular file cannot be opened, whatever the permissions, which makes the
    // failure certain. The unnamed stream closes at the end of the statement, so the file exists
    // before the service is made.
    std::ofstream(dataDir.path() / "blocker") << "a file where a folder should be";
    auto service = std::make_shared<LocalAnalytics>(dataDir.path() / "blocker" / "analytics.jsonl");
    LogManager::AddLogger(std::make_shared<GameAnalyticsLogHelper>(service));
    LogManager::LogCustom("LowMemory");
    // The second failed write must stay silent, so a broken file does not fill the log with one
    // error per event.
    LogManager::LogCustom("LowMemory");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Analytics: cannot append to"));
}

TEST_F(LogManagerTest, ParameterValuesReadAsText) {
    EXPECT_EQ(LogValue("Earth").ToString(), "Earth");
    EXPECT_EQ(LogValue(120).ToString(), "120");
    // The cast comes before the shift because 1 << 40 does not fit in a 32-bit int; the value
    // checks that large numbers are not cut short.
    EXPECT_EQ(LogValue(int64_t(1) << 40).ToString(), "1099511627776");
    // Fractions are written without padding zeros, unlike std::to_string, which would give
    // 0.500000.
    EXPECT_EQ(LogValue(0.5).ToString(), "0.5");
}

}  // namespace
