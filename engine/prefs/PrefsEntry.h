#pragma once
// The vocabulary shared by the preference store, its database and its MAC: values, stored rows, change sets.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class PrefsKind { Player, Secure };

std::string_view ToString(PrefsKind kind);  // "PlayerPrefs" / "SecurePrefs", for the log

// The alternative's index is the type tag stored on disk and covered by the MAC: never reorder.
using PrefsValue = std::variant<int, float, std::string>;

using MacTag = std::vector<std::uint8_t>;

// One row as the database holds it; `mac` is empty in the plain store.
struct StoredEntry {
    std::string key;
    PrefsValue value;
    MacTag mac;
};

// A table as read: the rows that parse, and the keys of those that do not (wrong type tag or storage class).
struct LoadedTable {
    std::vector<StoredEntry> entries;
    std::vector<std::string> malformedKeys;
};

// Everything one Save writes, applied in this order inside one transaction.
struct PrefsChanges {
    bool clearAll = false;
    std::vector<std::string> deletes;
    std::vector<StoredEntry> upserts;
};

}  // namespace engine
