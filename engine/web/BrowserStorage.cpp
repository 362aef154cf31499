#include "engine/web/BrowserStorage.h"

#include "engine/prefs/PrefsDatabase.h"

#include <emscripten.h>

namespace engine {

// BrowserPage.js mounts this folder before main: the two name the same one.
std::filesystem::path BrowserStorage::DataDir() { return "/velmora-data"; }

void BrowserStorage::SyncAfterSaves() { PrefsDatabase::SetCommitListener(&BrowserStorage::Sync); }

void BrowserStorage::Sync() {
    EM_ASM({ Module.velmoraSyncStorage(); });
}

}  // namespace engine
