#pragma once
// The process-wide preference stores behind PlayerPrefs and SecurePrefs. The engine opens them on its data
// directory at start and closes them at stop; until then (and after) both stores live in memory only.
// Main thread only.
#include "engine/prefs/PrefsStore.h"

#include <filesystem>

namespace engine {

class Prefs {
public:
    // Opens (creating as needed) the directory, its database and its key file, and loads both stores.
    // Whatever was open before is closed first. False (logged) leaves the stores in memory only.
    static bool Open(const std::filesystem::path& dataDir);
    // Closes without saving: changes not saved are dropped. Callers save first.
    static void Close();
    static bool IsOpen();

    static PrefsStore& Store(PrefsKind kind);

    static constexpr const char* kDatabaseFileName = "prefs.db";
    static constexpr const char* kKeyFileName = "secure.key";
};

}  // namespace engine
