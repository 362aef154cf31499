// What both stores promise alike: typed values under string keys, kept in memory until Save.
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SecurePrefs.h"
#include "tests/engine/prefs/PrefsFixture.h"

#include <climits>

namespace velmora_test {
namespace {

using engine::LogLevel;
using engine::PlayerPrefs;
using engine::SecurePrefs;

// Each TYPED_TEST below runs once per store, with TypeParam as the store. Fixture members need
// this-> there because the base class depends on the template parameter.
template <class Store>
class PrefsStoreTest : public PrefsFixture {};

using BothStores = ::testing::Types<PlayerPrefs, SecurePrefs>;
TYPED_TEST_SUITE(PrefsStoreTest, BothStores);

// Keys with quotes and SQL in them must be stored as data.
const std::string kHostileKey = "it's\"; DROP TABLE player_prefs; DROP TABLE secure_prefs; --";

TYPED_TEST(PrefsStoreTest, RoundTripsEveryTypeAcrossReopen) {
    TypeParam::SetInt("Inventory_Coin", 1250);
    TypeParam::SetInt("min", INT_MIN);
    TypeParam::SetInt("max", INT_MAX);
    // 0.1 has no exact binary form, and the check after reopening uses plain equality, so the
    // store must return the very same float. The next value lies just above the smallest normal
    // float, about 1.18e-38.
    TypeParam::SetFloat("volume", 0.1f);
    TypeParam::SetFloat("tiny", -1.5e-38f);
    TypeParam::SetString("PlayerName", "Zoë 🚗");
    TypeParam::SetString("empty", "");
    // The length is given because a plain C string would end at the zero byte: 3 characters, the
    // zero and 6 more make 10.
    TypeParam::SetString(kHostileKey, std::string("nul\0inside", 10));
    TypeParam::SetInt("Inventory_Coin", 1300);  // the last set wins
    ASSERT_TRUE(TypeParam::Save());
    this->Reopen();

    EXPECT_EQ(TypeParam::GetInt("Inventory_Coin"), 1300);
    EXPECT_EQ(TypeParam::GetInt("min"), INT_MIN);
    EXPECT_EQ(TypeParam::GetInt("max"), INT_MAX);
    EXPECT_EQ(TypeParam::GetFloat("volume"), 0.1f);
    EXPECT_EQ(TypeParam::GetFloat("tiny"), -1.5e-38f);
    EXPECT_EQ(TypeParam::GetString("PlayerName"), "Zoë 🚗");
    EXPECT_TRUE(TypeParam::HasKey("empty"));
    // A stored empty string is a value, not an absence, so the default must not replace it.
    EXPECT_EQ(TypeParam::GetString("empty", "default"), "");
    EXPECT_EQ(TypeParam::GetString(kHostileKey), std::string("nul\0inside", 10));
    EXPECT_EQ(this->log.Count(LogLevel::Error), 0);
}

// Three stages: changes on top of an earlier save, changes that are never saved, and a DeleteAll
// followed by a new key.
TYPED_TEST(PrefsStoreTest, DeletesPersistAndUnsavedChangesAreLost) {
    TypeParam::SetInt("kept", 1);
    TypeParam::SetInt("deleted", 2);
    TypeParam::SetString("changedUnsaved", "saved");
    ASSERT_TRUE(TypeParam::Save());
    // Works on a key that an earlier save already wrote, so the second save has to remove a stored
    // row and not just forget a pending one.
    TypeParam::DeleteKey("deleted");
    TypeParam::SetInt("added", 3);
    ASSERT_TRUE(TypeParam::Save());

    TypeParam::SetString("changedUnsaved", "never saved");
    TypeParam::DeleteKey("kept");
    TypeParam::SetInt("addedUnsaved", 4);
    // Reopen closes without saving. The changed, deleted and added keys above must all fall back
    // to the second save.
    this->Reopen();

    EXPECT_EQ(TypeParam::GetInt("kept"), 1);
    EXPECT_FALSE(TypeParam::HasKey("deleted"));
    EXPECT_EQ(TypeParam::GetInt("added"), 3);
    EXPECT_EQ(TypeParam::GetString("changedUnsaved"), "saved");
    EXPECT_FALSE(TypeParam::HasKey("addedUnsaved"));

    TypeParam::DeleteAll();
    // Set after DeleteAll but written by the same Save, so the clearing must not take this key
    // along.
    TypeParam::SetInt("afterDeleteAll", 5);
    ASSERT_TRUE(TypeParam::Save());
    this->Reopen();
    EXPECT_FALSE(TypeParam::HasKey("kept"));
    EXPECT_FALSE(TypeParam::HasKey("added"));
    EXPECT_EQ(TypeParam::GetInt("afterDeleteAll"), 5);
}

// Types are not converted into one another: the int 7 is no text and no float, and the text "7" is
// not parsed as an int.
TYPED_TEST(PrefsStoreTest, AnotherTypeReadsAsTheDefaultSilently) {
    TypeParam::SetInt("count", 7);
    TypeParam::SetFloat("ratio", 0.5f);
    TypeParam::SetString("name", "7");
    ASSERT_TRUE(TypeParam::Save());
    this->Reopen();

    EXPECT_EQ(TypeParam::GetString("count", "none"), "none");
    EXPECT_EQ(TypeParam::GetFloat("count", -1.0f), -1.0f);
    EXPECT_EQ(TypeParam::GetInt("ratio", -1), -1);
    EXPECT_EQ(TypeParam::GetInt("name", -1), -1);
    EXPECT_EQ(TypeParam::GetInt("missing", 42), 42);
    // A read with the wrong type returns the default but leaves the entry in place.
    EXPECT_TRUE(TypeParam::HasKey("count"));
    EXPECT_TRUE(this->log.Entries().empty());
}

using PrefsTest = PrefsFixture;

// The same key holds 1 in the plain store and 2 in the secure one. Emptying the plain store must
// leave the secure entries alone, and a key set only in the secure store must not show in the
// plain one.
TEST_F(PrefsTest, PlainAndSecureStoresAreSeparate) {
    PlayerPrefs::SetInt("Inventory_Coin", 1);
    SecurePrefs::SetInt("Inventory_Coin", 2);
    SecurePrefs::SetString("PlayerName", "Ann");
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(SecurePrefs::Save());
    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();

    EXPECT_FALSE(PlayerPrefs::HasKey("Inventory_Coin"));
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerName"));
    EXPECT_EQ(SecurePrefs::GetInt("Inventory_Coin"), 2);
    EXPECT_EQ(SecurePrefs::GetString("PlayerName"), "Ann");
}

TEST_F(PrefsTest, WithNothingOpenValuesLiveInMemoryAndSaveWarnsOnce) {
    engine::Prefs::Close();
    EXPECT_FALSE(engine::Prefs::IsOpen());
    SecurePrefs::SetInt("Inventory_Fuel", 3);
    EXPECT_EQ(SecurePrefs::GetInt("Inventory_Fuel"), 3);
    EXPECT_FALSE(SecurePrefs::Save());
    // The second attempt fails as well but adds no further warning, so a game that saves often
    // does not flood its log.
    EXPECT_FALSE(SecurePrefs::Save());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    ASSERT_TRUE(engine::Prefs::Open(dataDir));
    // Open starts from what is on disk; values set while nothing was open are not carried into it.
    EXPECT_FALSE(SecurePrefs::HasKey("Inventory_Fuel"));
}

}  // namespace
}  // namespace velmora_test
