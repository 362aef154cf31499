#pragma once
// The data directory of a page: kept in the browser's IndexedDB and loaded into the in-memory file system
// before main (BrowserPage.js). What is written there reaches the browser's storage only when synced:
// after every preference save, when the page is hidden or closed, and when asked here.
#include <filesystem>

namespace engine {

class BrowserStorage {
public:
    static std::filesystem::path DataDir();  // where the page mounted its stored data
    // Syncs after every committed preference write from now on.
    static void SyncAfterSaves();
    // Copies the data directory to the browser's storage (in the background; overlapping asks merge).
    static void Sync();
};

}  // namespace engine
