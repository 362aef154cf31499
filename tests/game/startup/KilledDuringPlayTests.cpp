// The game killed (SIGKILL) at random moments while it plays and saves, then started again: the stores
// open without damage, every secure entry keeps its MAC, the records read, and no completed save is lost
// (the session count and the coins never go back).
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ImageCodec.h"
#include "engine/prefs/SecurePrefs.h"
#include "game/startup/GameSetup.h"
#include "game/core/data/CommonData.h"
#include "game/dev/AutoplaySession.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

namespace {

// The child: the game as `velmora --headless --autoplay` runs it, until it is killed.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& dataDir, uint32_t seed) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    engine::ApplicationOptions options;
    options.headless = true;
    options.frames = 100000;
    options.seed = seed;
    options.dataDir = dataDir;
    options.resourceDir = VELMORA_RESOURCE_DIR;
    velmora::RegisterAllComponentTypes();
    engine::ImageCodec::Install(std::make_shared<engine::BlankImageCodec>());  // sizes, not pixels
    engine::Application app(options);
    velmora::PrepareGame(app);
    velmora::AutoplaySession::Begin();
    engine::HeadlessHost host;
    app.Run(host);
    _exit(0);
}

// Reads the stores beside the running game (they take one writer and many readers) until its first save of
// the player's record is in.
void WaitForAFirstSave(const std::filesystem::path& dataDir) {
    engine::LogCapture quiet;
    for (int i = 0; i < 300; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const bool saved = std::filesystem::exists(dataDir / engine::Prefs::kKeyFileName) &&
                           engine::Prefs::Open(dataDir) && engine::SecurePrefs::HasKey("CommonData");
        engine::Prefs::Close();
        if (saved) return;
    }
}

struct Stored {
    int sessions = 0;
    int coins = 0;
};

// Opens the stores as the next launch would and checks they hold a whole save.
Stored OpenAfterTheKill(const std::filesystem::path& dataDir) {
    engine::LogCapture log;
    Stored stored;
    EXPECT_TRUE(engine::Prefs::Open(dataDir));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << (log.Entries().empty() ? "" : log.Entries()[0].message);
    stored.coins = engine::SecurePrefs::GetInt("Inventory_Coin", 0);
    if (engine::SecurePrefs::HasKey("CommonData")) {
        velmora::CommonData common;
        EXPECT_TRUE(engine::FromJson(engine::SecurePrefs::GetString("CommonData"), common, "CommonData"));
        stored.sessions = common.sessionCount;
    }
    engine::Prefs::Close();
    return stored;
}

TEST(KilledDuringPlay, EachRestartFindsTheLastCompletedSave) {
    velmora_test::TempDir dir;
    const std::filesystem::path dataDir = dir.path() / "data";
    std::mt19937 random(std::random_device{}());
    Stored last;
    for (int round = 0; round < 8; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) PlayUntilKilled(dataDir, uint32_t(round + 1));
        // The first kill comes after the first save, however slow the build (sanitizers); later ones anywhere.
        if (round == 0) WaitForAFirstSave(dataDir);
        const int delayMs = std::uniform_int_distribution<int>(50, 2500)(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        SCOPED_TRACE(testing::Message() << "round " << round << ", killed after " << delayMs << " ms");
        const Stored now = OpenAfterTheKill(dataDir);
        EXPECT_GE(now.sessions, last.sessions) << "a completed save was lost";
        EXPECT_LE(now.sessions, last.sessions + 1) << "one launch counts once";
        if (now.sessions > 0) {
            EXPECT_GE(now.coins, 250) << "the new player's coins were lost";
        }
        last = now;
    }
    EXPECT_GT(last.sessions, 0) << "no kill came after the first save: the test proved nothing";
}

}  // namespace
