/*
 * Holds preference values in memory and records in changedKeys which keys may differ from the
 * file, to be written by Save. Restore fills the map from the loaded rows, Set and the deletes
 * edit it, and PendingChanges looks up the current value of each changed key, so repeated edits of
 * one key become one write.
 */
#include "engine/prefs/PrefsStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/EntryMac.h"
#include "engine/prefs/PrefsDatabase.h"

namespace engine {

std::string_view ToString(PrefsKind kind) { return kind == PrefsKind::Secure ? "SecurePrefs" : "PlayerPrefs"; }

PrefsStore::PrefsStore(PrefsKind kind, PrefsDatabase* database, const EntryMac* mac)
    : kind(kind), database(database), mac(mac) {}

void PrefsStore::Restore(const LoadedTable& table) {
    const std::string file = database ? database->File().string() : std::string();
    for (const std::string& key : table.malformedKeys) {
        Log::Error("{}: entry '{}' in {} is malformed; it reads as absent", ToString(kind), key, file);
        // Marked without a value, which PendingChanges turns into a delete.
        changedKeys.insert(key);
    }
    for (const StoredEntry& entry : table.entries) {
        if (mac && !mac->Verify(entry)) {
            Log::Error("{}: entry '{}' in {} failed its integrity check; it reads as absent", ToString(kind),
                       entry.key, file);
            changedKeys.insert(entry.key);
            continue;
        }
        values.insert_or_assign(entry.key, entry.value);
    }
}

void PrefsStore::Set(std::string_view key, PrefsValue value) {
    const auto it = values.find(key);
    // Values of different types compare unequal, so replacing int 1 by float 1 is still a change.
    if (it != values.end() && it->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changedKeys.emplace(key);
}

// Marked even when absent from memory: the file may still hold a row that did not verify.
void PrefsStore::DeleteKey(std::string_view key) {
    if (const auto it = values.find(key); it != values.end()) values.erase(it);
    changedKeys.emplace(key);
}

void PrefsStore::DeleteAll() {
    values.clear();
    // Earlier changes are moot once the whole table is cleared; keys set afterwards are recorded
    // anew and written after the clear.
    changedKeys.clear();
    clearStored = true;
}

bool PrefsStore::Save() {
    if (!database) {
        if (!warnedMemoryOnly)
            Log::Warning("{}: no preference database is open; values stay in memory only", ToString(kind));
        warnedMemoryOnly = true;
        return false;
    }
    if (!clearStored && changedKeys.empty()) return true;
    if (!database->Write(kind, PendingChanges())) return false;
    // Forgotten only after the commit, so a failed write is tried again in full.
    changedKeys.clear();
    clearStored = false;
    return true;
}

PrefsChanges PrefsStore::PendingChanges() const {
    PrefsChanges changes;
    changes.clearAll = clearStored;
    for (const std::string& key : changedKeys) {
        const auto it = values.find(key);
        if (it == values.end()) {
            // The clear already removes this row.
            if (!clearStored) changes.deletes.push_back(key);
            continue;
        }
        changes.upserts.push_back({key, it->second, mac ? mac->Sign(key, it->second) : MacTag()});
    }
    return changes;
}

}  // namespace engine
