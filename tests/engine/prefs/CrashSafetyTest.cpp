// A process killed in the middle of saving leaves either the previous save or the new one, never a mix.
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SecurePrefs.h"
#include "tests/engine/prefs/PrefsFixture.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

namespace velmora_test {
namespace {

using engine::LogLevel;
using engine::PlayerPrefs;
using engine::SecurePrefs;

// Many rows go into one save, so a save torn by the kill would leave rows of two generations side
// by side.
constexpr int kBatchInts = 40;

std::string IntKey(int i) { return "batch_int_" + std::to_string(i); }

// One generation: every int, a float and a text carry it, and a key exists on odd generations only.
template <class Store> void WriteBatch(int generation) {
    for (int i = 0; i < kBatchInts; ++i) Store::SetInt(IntKey(i), generation);
    Store::SetFloat("batch_float", float(generation));
    Store::SetString("batch_text", "generation " + std::to_string(generation));
    if (generation % 2) Store::SetInt("batch_odd", 1);
    else Store::DeleteKey("batch_odd");
}

// Takes the generation from the first int and holds every other entry to it. A missing int reads
// as -1, which matches no written generation. The result lets the caller compare the two stores
// with each other and with the round before.
template <class Store> int ExpectWholeBatch() {
    const int generation = Store::GetInt(IntKey(0), -1);
    for (int i = 1; i < kBatchInts; ++i) EXPECT_EQ(Store::GetInt(IntKey(i), -1), generation) << IntKey(i);
    EXPECT_EQ(Store::GetFloat("batch_float", -1), float(generation));
    EXPECT_EQ(Store::GetString("batch_text"), "generation " + std::to_string(generation));
    // Generation 3 must have the key and generation 4 must not, so a deletion that was lost shows
    // up as surely as a lost set.
    EXPECT_EQ(Store::HasKey("batch_odd"), generation % 2 == 1);
    return generation;
}

// Runs in the forked child until killed; it signals once its first save is on disk.
[[noreturn]] void SaveGenerationsUntilKilled(const std::filesystem::path& dataDir, int readyPipe) {
    // Without this the child would outlive a test process that dies early and go on saving for up
    // to 100000 rounds.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // _exit, unlike exit, runs no exit handlers or static destructors, which here are copies
    // inherited from the parent. Each failing step has its own code, which ends up in the parent's
    // status.
    if (!engine::Prefs::Open(dataDir)) _exit(2);
    for (int round = 0; round < 100000; ++round) {
        // Counts on from what is on disk, so each child starts above the generation its
        // predecessor left behind.
        const int generation = PlayerPrefs::GetInt(IntKey(0)) + 1;
        WriteBatch<PlayerPrefs>(generation);
        WriteBatch<SecurePrefs>(generation);
        // The plain store goes first and the secure one second. A kill between the two leaves the
        // secure store one generation behind, which the parent has to allow for.
        if (!PlayerPrefs::Save() || !SecurePrefs::Save()) _exit(3);
        if (round == 0 && (write(readyPipe, "s", 1) != 1 || close(readyPipe) != 0)) _exit(4);
    }
    _exit(0);
}

using CrashSafetyTest = PrefsFixture;

TEST_F(CrashSafetyTest, KilledWhileSavingEveryBatchIsWholeAndTheDatabaseIntact) {
    engine::Prefs::Close();  // a database connection must not cross fork()
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> killDelayMicros(0, 20000);
    int lastGeneration = 0;
    for (int kill = 0; kill < 8; ++kill) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            SaveGenerationsUntilKilled(dataDir, ready[1]);
        }
        // The parent must drop its own copy of the write end: otherwise read would block forever
        // when the child exits without signalling, because the pipe would never report its end.
        close(ready[1]);
        char signal = 0;
        // Yields 1 once the child's first save of both stores is done, and 0 if the child ended
        // before that.
        const bool saving = read(ready[0], &signal, 1) == 1;
        close(ready[0]);
        // A random wait of 0 to 20 ms lets the kill land at a different point of the save loop
        // each time.
        if (saving) usleep(useconds_t(killDelayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Reaps the child and makes sure it is gone before this process opens the same database.
        // The assertion on its signal comes only afterwards, so a failure leaves no process
        // behind.
        waitpid(child, &status, 0);
        ASSERT_TRUE(saving) << "the child stopped before its first save, status " << status;

        ASSERT_TRUE(engine::Prefs::Open(dataDir));
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << "damaged database or rejected secure entries";
        const int generation = ExpectWholeBatch<PlayerPrefs>();
        EXPECT_GT(generation, lastGeneration) << "a finished save was lost";
        // If the plain store stands at 12, the secure one may be at 11 when the kill fell between
        // the two saves, but not at 10.
        EXPECT_GE(ExpectWholeBatch<SecurePrefs>(), generation - 1);
        lastGeneration = generation;
        engine::Prefs::Close();
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir / "prefs.db.corrupt-1"));
}

}  // namespace
}  // namespace velmora_test
