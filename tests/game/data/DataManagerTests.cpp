// The data store against first launches, damaged entries, saves and reloads.
#include "game/core/data/AdData.h"
#include "game/core/data/CharacterData.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/LevelData.h"
#include "game/core/data/ScoreData.h"
#include "tests/support/EngineTest.h"

#include "engine/prefs/Prefs.h"
#include "engine/prefs/SecurePrefs.h"

namespace {

using engine::SecurePrefs;
using velmora::DataManager;
using namespace velmora;

// Preferences are opened on the test's own data directory before any test body runs, so a test can
// plant stored entries first and start the store afterwards. What a test leaves behind is read
// back through Relaunch.
class DataStoreTest : public velmora_test::EngineTest {
protected:
    void SetUp() override { ASSERT_TRUE(engine::Prefs::Open(dataDir.path())); }
    void TearDown() override { engine::Prefs::Close(); }

    // As start-up does: register the records, then let the store start on the next frame.
    DataManager* StartStore() {
        // CommonData is not registered here although the tests read it: the store brings that
        // record itself.
        DataManager* store = DataManager::Instance();
        store->AddDataType<ScoreData>("ScoreData");
        store->AddDataType<AdData>("AdData");
        store->AddDataType<LevelData>("LevelData");
        store->AddDataType<CharacterData>("CharacterData");
        // The load happens in this step, not in the AddDataType calls, so a type has to be
        // registered before it. Entries planted with SecurePrefs before StartStore are what the
        // load finds.
        Step();
        return store;
    }
    // A later launch: a new engine on the same data directory.
    DataManager* Relaunch() {
        // The engine goes first and the preferences are closed and reopened after it, so the next
        // store reads what was written to the directory rather than values still held in memory.
        // Use the returned pointer afterwards, not one obtained before the relaunch.
        engine.reset();
        engine::Prefs::Close();
        EXPECT_TRUE(engine::Prefs::Open(dataDir.path()));
        engine = std::make_unique<engine::Engine>();
        // The new engine starts without the fixture's directory, so it has to be given again
        // before the store starts.
        engine->dataDirectory = dataDir.path();
        return StartStore();
    }
};

TEST_F(DataStoreTest, FirstLaunchGivesEveryRecordItsConstructorValues) {
    DataManager* store = StartStore();
    EXPECT_TRUE(store->IsReady());
    auto common = store->GetData<CommonData>();
    ASSERT_NE(common, nullptr);
    EXPECT_TRUE(common->isSoundEnabled);
    EXPECT_TRUE(common->sendToPlayfab);
    // The owned lists start empty, so a new player has no car, map or tutorial entry recorded.
    EXPECT_TRUE(common->unlockedCarList.empty() && common->unlockedMaps.empty() && common->tutorialInfoList.empty());
    EXPECT_FALSE(common->lastRatedVersion.has_value());
    ASSERT_NE(store->GetData<LevelData>(), nullptr);
    EXPECT_EQ(store->GetData<LevelData>()->currentLevel, 1);
    // The flag differs by record: true for CommonData above, false here. That difference shows up
    // again in PlayfabParameters, which lists CommonData and leaves ScoreData out.
    EXPECT_FALSE(store->GetData<ScoreData>()->sendToPlayfab);
    EXPECT_NE(store->GetData<AdData>(), nullptr);
    EXPECT_NE(store->GetData<CharacterData>(), nullptr);
    // An absent entry is the normal case on a first launch and must not be logged as an error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// One stored text for CommonData and what loading it must give. For unreadable text sessionCount
// is 0, the value of a fresh record, even when the damaged text held another number.
struct StoredEntry {
    const char* name;
    const char* text;
    bool readable;         // the text is a record (or reads as a fresh one)
    int sessionCount;      // of the record that comes back
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failure would show the raw bytes of the struct, which are mostly pointers.
void PrintTo(const StoredEntry& e, std::ostream* out) { *out << e.name; }

class StoredEntryTest : public DataStoreTest, public ::testing::WithParamInterface<StoredEntry> {};

// Unreadable text must not make every launch a first one: it is kept aside and a fresh record is saved.
TEST_P(StoredEntryTest, ReadsAsARecordOrIsKeptAsideForAFreshOne) {
    const StoredEntry& entry = GetParam();
    // Both entries must be in place before StartStore, since its step does the loading. LevelData
    // is intact in each case and shows that one damaged record does not stop the others.
    SecurePrefs::SetString("CommonData", entry.text);
    SecurePrefs::SetString("LevelData", R"({"currentLevel":4,"levelDict":{}})");
    DataManager* store = StartStore();
    auto common = store->GetData<CommonData>();
    ASSERT_NE(common, nullptr);
    // This also rules out a half-filled record: the truncated text contains a sessionCount of 7,
    // yet 0 must come back.
    EXPECT_EQ(common->sessionCount, entry.sessionCount);
    if (entry.readable) {
        EXPECT_FALSE(log.Contains("DataManager :: LoadData :: Exception --> "));
        EXPECT_FALSE(SecurePrefs::HasKey("CommonData_Unreadable"));
    } else {
        // The log has to name both the damaged key and the key its text was moved to, so that the
        // kept text can be found.
        EXPECT_TRUE(log.Contains("DataManager :: LoadData :: Exception --> ", engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains("'CommonData'", engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains("'CommonData_Unreadable'", engine::LogLevel::Error));
        EXPECT_EQ(SecurePrefs::GetString("CommonData_Unreadable"), entry.text) << "the damaged text is kept";
        EXPECT_NE(SecurePrefs::GetString("CommonData"), entry.text) << "a fresh record is stored at once";
    }
    ASSERT_NE(store->GetData<LevelData>(), nullptr) << "other records load normally";
    EXPECT_EQ(store->GetData<LevelData>()->currentLevel, 4);
}

// Empty text and the word null count as a fresh record, not as damage. An unknown field is
// skipped, so 7 is still read beside somethingNew. Cut-off text, text that is no JSON, an array in
// place of an object and a string in a number field all count as unreadable.
INSTANTIATE_TEST_SUITE_P(Entries, StoredEntryTest,
                         ::testing::Values(StoredEntry{"Empty", "", true, 0}, StoredEntry{"Null", "null", true, 0},
                                           StoredEntry{"Valid", R"({"sessionCount":7,"somethingNew":1})", true, 7},
                                           StoredEntry{"Truncated", R"({"sessionCount":7,"unlocked)", false, 0},
                                           StoredEntry{"NotJson", "garbage", false, 0},
                                           StoredEntry{"NotAnObject", "[1,2,3]", false, 0},
                                           StoredEntry{"WrongFieldType", R"({"sessionCount":"many"})", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataStoreTest, AnUnreadableEntryIsReplacedOnDiskAndAnEarlierKeptTextSurvives) {
    SecurePrefs::SetString("ScoreData", "{broken");
    // The first name for kept text is already taken, so the new damage has to go to the next free
    // one, ScoreData_Unreadable2, instead of overwriting the older text.
    SecurePrefs::SetString("ScoreData_Unreadable", "{older damage");
    StartStore();
    ASSERT_NE(DataManager::Instance()->GetData<ScoreData>(), nullptr);

    DataManager* store = Relaunch();  // reads what the device holds, with no save in between
    // The fresh record was written during the first launch itself. If it were only kept in memory,
    // this launch would find "{broken" again and set aside another copy at every start.
    EXPECT_EQ(SecurePrefs::GetString("ScoreData"), R"({"scoreDict":{}})");
    EXPECT_EQ(SecurePrefs::GetString("ScoreData_Unreadable"), "{older damage");
    EXPECT_EQ(SecurePrefs::GetString("ScoreData_Unreadable2"), "{broken");
    EXPECT_NE(store->GetData<ScoreData>(), nullptr);
    EXPECT_FALSE(SecurePrefs::HasKey("ScoreData_Unreadable3")) << "the second launch is an ordinary one";
}

TEST_F(DataStoreTest, SavedRecordsUseTheStoredFormsAndComeBackOnTheNextLaunch) {
    DataManager* store = StartStore();
    auto score = std::make_shared<ScoreData>();
    // GetScoreData makes the missing Earth entry and returns a reference into the record, so the
    // two assignments below change what is stored later.
    PlayerScore& earth = score->GetScoreData(MapType::Earth);
    earth.maxDistance = 412.5f;
    earth.playCount = 7;
    // The loaded ScoreData is replaced by this new object. The level and common records below are
    // edited in place instead, because GetData hands out the store's own record; both ways must
    // reach the save.
    store->SetData(score);
    auto level = store->GetData<LevelData>();
    level->currentLevel = 4;
    // The values are playCount, maxScore, starCount and firstSucceed in that order, as the stored
    // text below shows.
    level->levelDict[1] = PlayerLevelScore{2, 180, 3, 2};
    auto common = store->GetData<CommonData>();
    common->sessionCount = 3;
    common->UnlockMap(MapType::Endless);
    common->lastRatedVersion = "1.5.0";
    store->SaveImmediate();

    // The exact text matters because saves on devices already have this form. The dictionary key
    // is the map's name while the mapType field is its number. 412.5 has an exact binary form, so
    // the printed float has no rounding digits.
    EXPECT_EQ(SecurePrefs::GetString("ScoreData"), R"({"scoreDict":{"Earth":{"mapType":0,"maxDistance":412.5,"playCount":7}}})");
    EXPECT_EQ(SecurePrefs::GetString("LevelData"),
              R"({"currentLevel":4,"levelDict":{"1":{"playCount":2,"maxScore":180,"starCount":3,"firstSucceed":2}}})");
    const std::string commonText = SecurePrefs::GetString("CommonData");
    // The flag steers the upload and is not part of the saved record.
    EXPECT_EQ(commonText.find("sendToPlayfab"), std::string::npos);
    // Inside a list a map is written as its number, here 3 for Endless, unlike the name used as a
    // key in scoreDict.
    EXPECT_NE(commonText.find(R"("unlockedMaps":[3])"), std::string::npos) << commonText;
    // The list alternates a record's key with its stored text. Just the one pair is expected, and
    // its text equals what was saved.
    EXPECT_EQ(store->PlayfabParameters(), (std::vector<std::string>{"CommonData", commonText}));

    store = Relaunch();
    EXPECT_EQ(store->GetData<CommonData>()->sessionCount, 3);
    EXPECT_EQ(store->GetData<CommonData>()->lastRatedVersion, "1.5.0");
    EXPECT_TRUE(store->GetData<CommonData>()->IsMapUnlocked(MapType::Endless));
    EXPECT_EQ(store->GetData<LevelData>()->GetLevelScore(1).maxScore, 180);
    EXPECT_FLOAT_EQ(store->GetData<ScoreData>()->GetScoreData(MapType::Earth).maxDistance, 412.5f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(DataStoreTest, NothingIsSavedBeforeTheStoreIsReady) {
    DataManager* store = DataManager::Instance();
    store->AddDataType<ScoreData>("ScoreData");
    // Neither an explicit save nor the pause event may write yet. The records are not loaded at
    // this point, so a save could replace the player's stored progress with fresh values.
    store->SaveData();
    engine->NotifyApplicationPause(true);
    EXPECT_FALSE(SecurePrefs::HasKey("CommonData"));
    Step();
    // The same pause event saves once the step has loaded the records, so the earlier silence came
    // from the store not being ready.
    engine->NotifyApplicationPause(true);
    EXPECT_TRUE(SecurePrefs::HasKey("CommonData"));
    EXPECT_TRUE(SecurePrefs::HasKey("ScoreData"));
}

// A record complete enough for the store's templates, with its field table, but not registered by
// StartStore.
struct Unregistered : BaseData {
    int x = 0;
    static void Fields(engine::FieldTable<Unregistered>& t) { t.Add("x", &Unregistered::x); }
};

TEST_F(DataStoreTest, UnregisteredAndLateTypesHaveNoRecord) {
    DataManager* store = StartStore();
    EXPECT_EQ(store->GetData<Unregistered>(), nullptr);
    // Setting a record of an unknown type is ignored; it does not register the type, so the read
    // below still gives null.
    store->SetData(std::make_shared<Unregistered>());
    EXPECT_EQ(store->GetData<Unregistered>(), nullptr);
    store->AddDataType<Unregistered>("Late");
    EXPECT_EQ(store->GetData<Unregistered>(), nullptr) << "registered after the load";
    // LevelData already has a key. The second registration is refused with an error, and the save
    // below writes nothing under the new key.
    store->AddDataType<LevelData>("AnotherKey");
    EXPECT_TRUE(log.Contains("DataManager :: AddDataType", engine::LogLevel::Error));
    store->SaveImmediate();
    EXPECT_FALSE(SecurePrefs::HasKey("Late"));
    EXPECT_FALSE(SecurePrefs::HasKey("AnotherKey"));
}

TEST_F(DataStoreTest, CharacterRecordStoresOnlyOwnedWornParts) {
    DataManager* store = StartStore();
    auto character = store->GetData<CharacterData>();
    CharacterPart head{10, 1, CharacterPartType::Head};
    CharacterPart hat{30, 2, CharacterPartType::Hat};
    character->AddPart(head, true);
    // The false flag puts the hat on without making it owned, so part 30 appears in neither stored
    // list while part 10 appears in both.
    character->AddPart(hat, false);  // only tried on
    store->SaveImmediate();
    EXPECT_EQ(SecurePrefs::GetString("CharacterData"), R"({"partList":[10],"unlockedPartList":[10]})");

    CharacterPartCollection catalogue;
    catalogue.partList = {head, hat};
    character->partList = {10, 30, 99};  // 99 is no longer in the catalogue
    // PostLoad rebuilds partDict from the stored ids by looking them up in the catalogue. From 10,
    // 30 and 99 it makes a head and a hat entry and drops 99, so a part removed from the game does
    // not break an old save.
    character->PostLoad(catalogue);
    EXPECT_EQ(character->partDict.size(), 2u);
    EXPECT_EQ(character->partDict.at(CharacterPartType::Hat).partId, 30);
    EXPECT_EQ(character->GetCharacterPartList({30, 99, 10}, catalogue).size(), 2u);
}

}  // namespace
