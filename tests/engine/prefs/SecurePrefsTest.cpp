// The secure store against a player who edits its files.
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SecurePrefs.h"
#include "tests/engine/prefs/PrefsFixture.h"

#include <sys/stat.h>

namespace velmora_test {
namespace {

using engine::LogLevel;
using engine::PlayerPrefs;
using engine::SecurePrefs;

// One edit made to the closed database. The SQL may hold several statements, since sqlite3_exec
// runs them in turn.
struct Tampering {
    const char* name;
    const char* sql;
    const char* rejectedKey;  // the key that must now read as absent
};

// Besides plain changes of value or type, two cases reuse genuine parts. MacBorrowed gives the
// coins the value and mac of the fuel entry, and EntryRenamed moves the whole coin row under the
// fuel key. Both are caught only if the mac is bound to the key as well as to the value.
const Tampering kTamperings[] = {
    {"ValueRaised", "UPDATE secure_prefs SET value = 99999 WHERE key = 'Inventory_Coin'", "Inventory_Coin"},
    {"TextReplaced", "UPDATE secure_prefs SET value = 'Eve99999' WHERE key = 'PlayerName'", "PlayerName"},
    // The int 5 retyped as the text of its own four bytes: only the type differs.
    {"TypeChanged", "UPDATE secure_prefs SET type = 2, value = CAST(X'05000000' AS TEXT) WHERE key = 'Inventory_Coin'",
     "Inventory_Coin"},
    {"MacBorrowed",
     "UPDATE secure_prefs SET value = 99999, mac = (SELECT mac FROM secure_prefs WHERE key = 'Inventory_Fuel') "
     "WHERE key = 'Inventory_Coin'",
     "Inventory_Coin"},
    {"EntryRenamed", "DELETE FROM secure_prefs WHERE key = 'Inventory_Fuel';"
                     "UPDATE secure_prefs SET key = 'Inventory_Fuel' WHERE key = 'Inventory_Coin'", "Inventory_Fuel"},
    {"MacRemoved", "UPDATE secure_prefs SET value = 99999, mac = NULL WHERE key = 'Inventory_Coin'", "Inventory_Coin"},
};

void PrintTo(const Tampering& tampering, std::ostream* out) { *out << tampering.name; }

class SecurePrefsTamperTest : public PrefsFixture, public ::testing::WithParamInterface<Tampering> {
protected:
    // The directory name ends in random characters that could happen to contain 99999 and trip the
    // search for logged values. The loop ends because each pass removes one occurrence and dir is
    // not empty.
    std::string WithoutDataDir(std::string message) const {
        const std::string dir = dataDir.string();
        for (size_t at; (at = message.find(dir)) != std::string::npos;) message.erase(at, dir.size());
        return message;
    }
    // The base SetUp has to come first because it opens the stores. The final Close leaves the
    // file free for the test to edit.
    void SetUp() override {
        PrefsFixture::SetUp();
        SecurePrefs::SetInt("Inventory_Coin", 5);
        // The same number that MacBorrowed writes into Inventory_Coin. Value, type and mac then
        // all match a genuine entry, and only the key is different.
        SecurePrefs::SetInt("Inventory_Fuel", 99999);
        SecurePrefs::SetString("PlayerName", "Ann");
        SecurePrefs::SetFloat("Volume", 0.5f);
        // Same key and value as in the secure store, to show that a rejection there does not touch
        // the plain entry.
        PlayerPrefs::SetInt("Inventory_Coin", 5);
        ASSERT_TRUE(SecurePrefs::Save());
        ASSERT_TRUE(PlayerPrefs::Save());
        engine::Prefs::Close();
    }
};

TEST_P(SecurePrefsTamperTest, EditedEntryReadsAsAbsentAndIsLoggedByKey) {
    EditDatabase(GetParam().sql);
    ASSERT_TRUE(engine::Prefs::Open(dataDir));

    const std::string rejected = GetParam().rejectedKey;
    EXPECT_FALSE(SecurePrefs::HasKey(rejected));
    // All the typed getters are asked, so a rejected value cannot surface under another type, as
    // it might after TypeChanged.
    EXPECT_EQ(SecurePrefs::GetInt(rejected, -1), -1);
    EXPECT_EQ(SecurePrefs::GetFloat(rejected, -1.0f), -1.0f);
    EXPECT_EQ(SecurePrefs::GetString(rejected, "none"), "none");
    // The four reads above add no errors of their own; the entry is reported once.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("'" + rejected + "'", LogLevel::Error));
    for (const auto& entry : log.Entries())
        EXPECT_EQ(WithoutDataDir(entry.message).find("99999"), std::string::npos) << "a value was logged";

    // Nothing else is lost, and the plain store takes no part in it.
    EXPECT_EQ(SecurePrefs::GetFloat("Volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("Inventory_Coin"), 5);
    // In the TextReplaced case PlayerName is itself the rejected key, so it cannot be expected to
    // survive.
    if (rejected != "PlayerName") {
        EXPECT_EQ(SecurePrefs::GetString("PlayerName"), "Ann");
    }

    // The next save removes the rejected entry: it is reported once, not at every launch.
    SecurePrefs::SetInt("Other", 1);
    ASSERT_TRUE(SecurePrefs::Save());
    log.Clear();
    // Reads the file as the last save left it. The log was cleared just before, so only this
    // launch is counted.
    Reopen();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_FALSE(SecurePrefs::HasKey(rejected));
}

INSTANTIATE_TEST_SUITE_P(Edits, SecurePrefsTamperTest, ::testing::ValuesIn(kTamperings),
                         [](const auto& info) { return std::string(info.param.name); });

using SecureKeyFileTest = PrefsFixture;

TEST_F(SecureKeyFileTest, IsOwnerOnlyAndHoldsOnlyTheSecret) {
    struct stat info {};
    ASSERT_EQ(stat(KeyFile().c_str(), &info), 0);
    // The mask drops the file type bits, which leaves read and write for the owner and nothing for
    // group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Exactly 32 bytes, so there is no room for a header or a trailing newline beside the secret.
    EXPECT_EQ(info.st_size, 32);
    // The trailing dot in the pattern matches names that go on after it, such as a temporary file
    // left from writing the key, but not a plain secure.key.
    for (const auto& file : std::filesystem::directory_iterator(dataDir))
        EXPECT_EQ(file.path().filename().string().find("secure.key."), std::string::npos) << "leftover " << file;
}

// Without the key no stored mac can be verified, so both secure entries go. The loss is one event
// and gives one error naming the key file, not one per entry.
TEST_F(SecureKeyFileTest, LostKeyDropsOldSecureEntriesWithOneError) {
    SecurePrefs::SetInt("Inventory_Coin", 5);
    SecurePrefs::SetString("ActiveCarInfo", "{}");
    PlayerPrefs::SetString("NotificationList", "[]");
    ASSERT_TRUE(SecurePrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Save());
    engine::Prefs::Close();
    std::filesystem::remove(KeyFile());

    ASSERT_TRUE(engine::Prefs::Open(dataDir));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(KeyFile().string(), LogLevel::Error));
    EXPECT_FALSE(SecurePrefs::HasKey("Inventory_Coin"));
    EXPECT_FALSE(SecurePrefs::HasKey("ActiveCarInfo"));
    EXPECT_EQ(PlayerPrefs::GetString("NotificationList"), "[]");
    // Open has already put a new key in place, before anything is saved.
    EXPECT_TRUE(std::filesystem::exists(KeyFile()));

    // Reported once even if the game never saves again; entries signed with the new key verify.
    log.Clear();
    Reopen();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    SecurePrefs::SetInt("Inventory_Fuel", 2);
    ASSERT_TRUE(SecurePrefs::Save());
    Reopen();
    EXPECT_EQ(SecurePrefs::GetInt("Inventory_Fuel"), 2);
    // Still absent after a save under the new key: the old entry does not come back.
    EXPECT_FALSE(SecurePrefs::HasKey("Inventory_Coin"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace velmora_test
