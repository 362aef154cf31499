/*
 * Loads the registered records from SecurePrefs into dataDict and writes them back as JSON text.
 * dataTypeDict tells how to create, read and write each type, and the key links a type to its live
 * record. Types have to be registered before Start, because LoadData makes records just for the
 * types known at that moment. Saving also refreshes the key and text pairs of the records marked
 * sendToPlayfab.
 */
#include "game/core/data/DataManager.h"

#include "game/core/data/CommonData.h"
#include "game/core/settings/CorvaneConstants.h"

#include "engine/prefs/SecurePrefs.h"

namespace velmora {

void DataManager::Start() {
    // Records are loaded before the ready mark, so code that waits for readiness finds them in
    // place.
    LoadData();
    SetManagerReady();
    StartRoutine(SendToPlayfabRepeatedly());
}

engine::Routine DataManager::SendToPlayfabRepeatedly() {
    // The calls come about 60, 180, 300 seconds after the start, and so on.
    co_await engine::Wait::Seconds(60);
    for (;;) {
        SendToPlayfab();
        co_await engine::Wait::Seconds(120);
    }
}

void DataManager::AddRecordType(RecordType type) {
    for (const RecordType& existing : dataTypeDict) {
        // Both must be unique: GetData looks up by type, and two types under one key would
        // overwrite each other's stored text.
        if (existing.type == type.type || existing.key == type.key) {
            engine::Log::Error("DataManager :: AddDataType :: {} under '{}' clashes with {} under '{}'", type.name, type.key,
                               existing.name, existing.key);
            return;
        }
    }
    dataTypeDict.push_back(std::move(type));
}

const DataManager::RecordType* DataManager::FindType(std::type_index type) const {
    for (const RecordType& t : dataTypeDict)
        if (t.type == type) return &t;
    return nullptr;
}

const DataManager::RecordType* DataManager::FindTypeByKey(const std::string& key) const {
    for (const RecordType& t : dataTypeDict)
        if (t.key == key) return &t;
    return nullptr;
}

std::shared_ptr<BaseData> DataManager::FindRecord(const std::string& key) const {
    for (const auto& [k, record] : dataDict)
        if (k == key) return record;
    return nullptr;
}

void DataManager::PutRecord(const std::string& key, std::shared_ptr<BaseData> record) {
    for (auto& [k, held] : dataDict)
        if (k == key) {
            held = std::move(record);
            return;
        }
    dataDict.emplace_back(key, std::move(record));
}

void DataManager::LoadData() {
    // CommonData gets a record even if nobody registered it; a registration made earlier keeps its
    // own key.
    if (!FindType(typeid(CommonData))) AddDataType<CommonData>(CorvaneConstants::DATA_KEY_COMMON);
    // After a reload, record pointers handed out earlier no longer lead to the records that get
    // saved.
    dataDict.clear();
    bool replacedUnreadable = false;
    for (const RecordType& type : dataTypeDict) {
        std::shared_ptr<BaseData> record = LoadRecord(type);
        if (!record) {
            record = ReplaceUnreadable(type);
            replacedUnreadable = true;
        }
        dataDict.emplace_back(type.key, std::move(record));
    }
    if (replacedUnreadable) engine::SecurePrefs::Save();
}

// A missing, empty or "null" entry is a fresh record, like a first launch; unreadable text is no record.
std::shared_ptr<BaseData> DataManager::LoadRecord(const RecordType& type) const {
    if (!engine::SecurePrefs::HasKey(type.key)) return type.create();
    const std::string text = engine::SecurePrefs::GetString(type.key);
    if (text.empty() || text == "null") return type.create();
    std::shared_ptr<BaseData> record = type.create();
    // A record whose read failed may be partly filled, so it is dropped and null tells LoadData to
    // replace it.
    if (type.read(text, *record, "stored entry '" + type.key + "'")) return record;
    return nullptr;
}

// An unreadable entry would otherwise read as absent on every launch and never be saved again: its text
// goes aside under a key of its own (nothing is lost) and a fresh record is stored in its place at once.
std::shared_ptr<BaseData> DataManager::ReplaceUnreadable(const RecordType& type) {
    std::string asideKey = type.key + UNREADABLE_SUFFIX;
    // Texts kept earlier are not overwritten: for a key K the names tried are K_Unreadable,
    // K_Unreadable2, K_Unreadable3 and so on.
    for (int n = 2; engine::SecurePrefs::HasKey(asideKey); ++n) asideKey = type.key + UNREADABLE_SUFFIX + std::to_string(n);
    engine::SecurePrefs::SetString(asideKey, engine::SecurePrefs::GetString(type.key));
    engine::Log::Error("DataManager :: LoadData :: Exception --> the stored entry '{}' is not a valid {} record; "
                       "its text is kept under '{}' and a fresh record replaces it",
                       type.key, type.name, asideKey);
    std::shared_ptr<BaseData> fresh = type.create();
    fresh->PreSave();
    engine::SecurePrefs::SetString(type.key, type.write(*fresh));
    return fresh;
}

void DataManager::SaveData() {
    if (!IsReady()) return;
    // Sized once, at the first save, with two slots per marked record: 3 marked records give 6
    // strings. A pair that does not fit later is left out by the bounds check below.
    if (!playfabParametersSized) {
        size_t marked = 0;
        for (const auto& [key, record] : dataDict)
            if (record && record->sendToPlayfab) ++marked;
        playfabParameters.assign(marked * 2, std::string());
        playfabParametersSized = true;
    }
    size_t index = 0;
    for (const auto& [key, record] : dataDict) {
        const RecordType* type = FindTypeByKey(key);
        // SetData can put a null record here; it is skipped and its stored text stays as it was.
        if (!record || !type) continue;
        record->PreSave();
        std::string text = type->write(*record);
        // Stored before the pair is filled, because the move below takes the contents of text.
        engine::SecurePrefs::SetString(key, text);
        if (!record->sendToPlayfab) continue;
        if (index + 1 < playfabParameters.size()) {
            playfabParameters[index] = key;
            playfabParameters[index + 1] = std::move(text);
        }
        index += 2;
    }
    engine::SecurePrefs::Save();
}

}  // namespace velmora
