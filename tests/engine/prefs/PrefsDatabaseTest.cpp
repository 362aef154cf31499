// A database that is missing or damaged starts the stores afresh; a damaged one is kept aside, never fatal.
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/SecurePrefs.h"
#include "tests/engine/prefs/PrefsFixture.h"

#include <random>

namespace velmora_test {
namespace {

using engine::LogLevel;
using engine::PlayerPrefs;
using engine::SecurePrefs;

// The seed is fixed, so the same bytes come back in every run and a failure can be repeated.
std::string RandomBytes(size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = char(random());
    return bytes;
}

using PrefsDatabaseTest = PrefsFixture;

TEST_F(PrefsDatabaseTest, MissingDatabaseAndDirectoryStartFreshWithoutErrors) {
    const auto nested = dataDir / "not" / "yet";
    // The fixture has already opened the stores on dataDir, so this Open also has to move them to
    // another directory, creating both missing levels of it.
    ASSERT_TRUE(engine::Prefs::Open(nested));
    EXPECT_FALSE(PlayerPrefs::HasKey("SelectedLanguage"));
    SecurePrefs::SetString("SelectedMap", "Desert");
    ASSERT_TRUE(SecurePrefs::Save());
    engine::Prefs::Close();
    ASSERT_TRUE(engine::Prefs::Open(nested));
    EXPECT_EQ(SecurePrefs::GetString("SelectedMap"), "Desert");
    // Stricter than the test's name: not even a warning or an info entry may appear.
    EXPECT_TRUE(log.Entries().empty());
}

// One way to spoil the database file. The functions run while the stores are closed, and being
// plain function pointers they reach the files only through the fixture they are given.
struct Damage {
    const char* name;
    void (*apply)(PrefsFixture& test);
};

const Damage kDamages[] = {
    {"Garbage", [](PrefsFixture& t) { t.WriteFile(t.DatabaseFile(), RandomBytes(8192)); }},
    {"GarbageAfterHeader",
     [](PrefsFixture& t) {
         // The first 100 bytes are the SQLite file header. Keeping them makes the file pass for a
         // database at first glance, so the damage shows only when its pages are read.
         std::string bytes = ReadFile(t.DatabaseFile());
         ASSERT_GT(bytes.size(), 200u);
         bytes.replace(100, bytes.size() - 100, RandomBytes(bytes.size() - 100));
         t.WriteFile(t.DatabaseFile(), bytes);
     }},
    {"TruncatedToNothing", [](PrefsFixture& t) { t.WriteFile(t.DatabaseFile(), ""); }},  // read as a new store
    {"TableMissing", [](PrefsFixture& t) { t.EditDatabase("DROP TABLE secure_prefs"); }},
    {"ColumnMissing",
     [](PrefsFixture& t) {
         // The table is there under its right name, so only a look at its columns can tell that it
         // is unusable.
         t.EditDatabase("DROP TABLE player_prefs; CREATE TABLE player_prefs(key TEXT PRIMARY KEY, value)");
     }},
};

// GoogleTest finds this by argument type and prints the case name in failure messages instead of
// the struct's raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedDatabaseTest : public PrefsFixture, public ::testing::WithParamInterface<Damage> {};

// Saves a value, closes, damages the file, then opens again. The damaged bytes are read before
// that Open, since it replaces the file, and are compared with the copy kept aside.
TEST_P(DamagedDatabaseTest, IsMovedAsideAndAFreshOneServes) {
    PlayerPrefs::SetInt("Inventory_Coin", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    engine::Prefs::Close();
    GetParam().apply(*this);
    const std::string damaged = ReadFile(DatabaseFile());

    ASSERT_TRUE(engine::Prefs::Open(dataDir));
    // One error for the whole incident, however many tables or rows are affected.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(DatabaseFile().string(), LogLevel::Error));
    EXPECT_FALSE(PlayerPrefs::HasKey("Inventory_Coin"));
    const auto aside = dataDir / "prefs.db.corrupt-1";
    ASSERT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(ReadFile(aside), damaged);

    // 6 and 7 differ from each other and from the lost 5, so neither an old value nor one from the
    // other store can pass for the right one.
    PlayerPrefs::SetInt("Inventory_Coin", 6);
    SecurePrefs::SetInt("Inventory_Coin", 7);
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(SecurePrefs::Save());
    log.Clear();
    Reopen();
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("Inventory_Coin"), 6);
    EXPECT_EQ(SecurePrefs::GetInt("Inventory_Coin"), 7);
}

// The last argument names each instance after its case, which is why the case names must be unique
// and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedDatabaseTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsDatabaseTest, EachDamagedFileIsKeptUnderItsOwnName) {
    for (int n = 1; n <= 2; ++n) {
        engine::Prefs::Close();
        // The number makes the two files differ. The second must go to corrupt-2 and leave
        // corrupt-1 in place.
        WriteFile(DatabaseFile(), "not a database " + std::to_string(n) + RandomBytes(1000));
        ASSERT_TRUE(engine::Prefs::Open(dataDir));
    }
    EXPECT_TRUE(std::filesystem::exists(dataDir / "prefs.db.corrupt-1"));
    EXPECT_TRUE(std::filesystem::exists(dataDir / "prefs.db.corrupt-2"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// At namespace scope because the listener captures nothing. The test sets it to 0 itself, so it
// also holds when repeated in one process.
int commitsHeard = 0;

// The browser build stores its data directory on this signal: every save that wrote must send it.
TEST_F(PrefsDatabaseTest, TheCommitListenerHearsEachSaveThatWroteSomething) {
    engine::PrefsDatabase::SetCommitListener([] { ++commitsHeard; });
    commitsHeard = 0;
    ASSERT_TRUE(SecurePrefs::Save());
    EXPECT_EQ(commitsHeard, 0) << "nothing changed, nothing written";
    SecurePrefs::SetInt("Inventory_Coin", 3);
    ASSERT_TRUE(SecurePrefs::Save());
    PlayerPrefs::DeleteKey("SelectedLanguage");
    ASSERT_TRUE(PlayerPrefs::Save());
    // One commit came from the secure set and one from the plain deletion, which counts as a
    // change although this test never set that key.
    EXPECT_EQ(commitsHeard, 2);
    // The listener is shared by the whole process, so it must be removed before other tests run.
    // The save that follows shows that it no longer hears anything.
    engine::PrefsDatabase::SetCommitListener(nullptr);
    SecurePrefs::SetInt("Inventory_Coin", 4);
    ASSERT_TRUE(SecurePrefs::Save());
    EXPECT_EQ(commitsHeard, 2);
}

}  // namespace
}  // namespace velmora_test
