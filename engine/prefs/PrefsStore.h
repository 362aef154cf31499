#pragma once
// One preference store: values in memory, the changes since the last save, and (when backed by a database)
// a save that writes those changes in one transaction. The plain and the secure store are both this class;
// the secure one signs what it writes and verifies what it reads.
#include "engine/prefs/PrefsEntry.h"

#include <map>
#include <set>

namespace engine {

class EntryMac;
class PrefsDatabase;

class PrefsStore {
public:
    // Without a database the store lives in memory only; without a mac its entries are not signed.
    explicit PrefsStore(PrefsKind kind, PrefsDatabase* database = nullptr, const EntryMac* mac = nullptr);

    // Takes the rows read at open; rows that are malformed or fail their MAC read as absent, are logged,
    // and are removed by the next save.
    void Restore(const LoadedTable& table);

    void Set(std::string_view key, PrefsValue value);
    // The stored value if there is one of type T, else `fallback`.
    template <class T> T Get(std::string_view key, T fallback) const {
        const auto it = values.find(key);
        if (it == values.end()) return fallback;
        const T* value = std::get_if<T>(&it->second);
        return value ? *value : fallback;
    }
    bool HasKey(std::string_view key) const { return values.find(key) != values.end(); }
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes every change since the last save, all or nothing; a failed save keeps them for the next one.
    bool Save();

private:
    PrefsChanges PendingChanges() const;

    PrefsKind kind;
    PrefsDatabase* database;
    const EntryMac* mac;
    std::map<std::string, PrefsValue, std::less<>> values;
    std::set<std::string, std::less<>> changedKeys;
    bool clearStored = false;
    bool warnedMemoryOnly = false;
};

}  // namespace engine
