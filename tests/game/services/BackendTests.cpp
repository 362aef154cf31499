// The online-service managers' fixed answers.
#include "game/core/logging/LogManager.h"
#include "game/platform/Platform.h"
#include "game/platform/ScriptedPlatformInfo.h"
#include "game/platform/TimeFormat.h"
#include "game/services/GameCenterManager.h"
#include "game/services/GooglePlayManager.h"
#include "game/services/PlayFabManager.h"
#include "tests/support/EngineTest.h"

#include <optional>

namespace {

using namespace velmora;
using engine::LogLevel;

// Steps the PlayFab, Google Play and Game Center managers through frames and checks the answers
// they give. SetUp installs a scripted platform info, so a test moves time by advancing clock and
// compares the managers' times with that same object. Where an outcome has no return value, the
// evidence is the captured log, a coroutine's flag or a recording logger.
class BackendTest : public velmora_test::EngineTest {
protected:
    void SetUp() override { Platform::SetInfo(clock); }
    std::shared_ptr<ScriptedPlatformInfo> clock = std::make_shared<ScriptedPlatformInfo>();
};

// The flag is set only after the co_await returns, so a false value after several seconds of
// stepping means the wait is still going on.
struct Waiter : engine::Component {
    bool done = false;
    engine::Routine Run() {
        co_await PlayFabManager::WaitForActivation();
        done = true;
    }
};

TEST_F(BackendTest, TheBackendNeverComesOnlineAndKeepsItsStartTime) {
    PlayFabManager* backend = PlayFabManager::Instance();
    // Set before the first Step, because a missing title has been logged as an error by the end of
    // that step, as the next test shows.
    backend->SetPlayfabTitle("title");
    auto* waiter = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Run());
    Step();
    const int startDay = LocalDayOfYear(clock->now);
    EXPECT_EQ(backend->GetServerTime(), clock->now);
    clock->Advance(std::chrono::hours(24));  // left running across midnight
    StepSeconds(5);
    EXPECT_FALSE(backend->IsOnline());
    EXPECT_FALSE(backend->IsReady());
    EXPECT_FALSE(waiter->done);
    // The clock is now a day ahead, yet the day still matches the one read before the advance, so
    // it comes from the kept start time and not from the current clock.
    EXPECT_EQ(backend->GetServerTimeDayOfYear(), startDay);
    backend->GetServerTimeImmediate();
    EXPECT_EQ(backend->GetServerTime(), clock->now);
    EXPECT_FALSE(log.Contains("PlayfabTitle is not assigned!!!"));
}

TEST_F(BackendTest, AMissingTitleIsLogged) {
    PlayFabManager::Instance();
    Step();
    EXPECT_TRUE(log.Contains("PlayfabTitle is not assigned!!!", LogLevel::Error));
}

TEST_F(BackendTest, RequestsAnswerAtOnceWithFixedValues) {
    PlayFabManager* backend = PlayFabManager::Instance();
    // An empty optional tells "not called yet" apart from an answer of false, so the check below
    // also proves that the callback ran before the call returned.
    std::optional<bool> answer;
    backend->UpdateDisplayName("Racer", [&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, false);
    backend->UpdateDisplayName("Racer");  // without a callback: nothing
    EXPECT_EQ(backend->GetUniqueIdentifier(), clock->deviceId);
    EXPECT_TRUE(backend->IsMyPlayfabId(""));
    EXPECT_FALSE(backend->IsMyPlayfabId("someone"));
    const std::string random = PlayFabManager::RandomString(12);
    EXPECT_EQ(random.size(), 12u);
    EXPECT_TRUE(std::all_of(random.begin(), random.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
}

TEST_F(BackendTest, StoreServicesAreReadyAndKnowOnlyTheirLeaderboards) {
    GooglePlayManager* play = GooglePlayManager::Instance();
    play->leaderboardDict["Earth"] = "leaderboard.earth";
    Step();
    EXPECT_TRUE(play->IsReady());
    EXPECT_EQ(play->GetLeaderboardName("Earth"), "leaderboard.earth");
    EXPECT_EQ(play->GetLeaderboardName("TotalHighscores"), std::nullopt);
    play->UpdatePlayfabName("Racer");
    StepSeconds(6);  // waits for a backend that never gets ready: nothing is sent, nothing is made
    // Asked without Instance(), which the other tests use to obtain the manager and which could
    // bring it into being here.
    EXPECT_FALSE(PlayFabManager::IsManagerActive());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

struct RecordingLogger : LoggerBase {
    RecordingLogger() : LoggerBase("recording") {}
    void LogCustom(const std::string& eventName, const LogParameters& parameters) override {
        events.emplace_back(eventName, parameters);
    }
    std::vector<std::pair<std::string, LogParameters>> events;
};

TEST_F(BackendTest, GameCenterSignInIsLoggedAndMakesItReady) {
    auto logger = std::make_shared<RecordingLogger>();
    LogManager::AddLogger(logger);
    GameCenterManager* center = GameCenterManager::Instance();
    // Failure goes first, so the first pass shows that the manager is ready even without a login,
    // and the second that a later success replaces the failed state.
    for (bool success : {false, true}) {
        center->ProcessAuthentication(success);
        EXPECT_EQ(center->isLoggedIn, success);
        EXPECT_TRUE(center->IsReady());
        ASSERT_FALSE(logger->events.empty());
        EXPECT_EQ(logger->events.back().first, "GC_Login_Finish");
        EXPECT_EQ(logger->events.back().second.at("LoginResult"), LogValue(success ? "True" : "False"));
    }
    EXPECT_TRUE(log.Contains("Failed to authenticate", LogLevel::Debug));
}

}  // namespace
