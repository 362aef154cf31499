// A damaged or forged preference database: the bytes are the store file, opened as at start-up and read
// through both stores (values, types and MACs).
// Seeds (first byte in hex, or - for none; globs from the repository, @samples: a short game run):
// seeds: - @samples/data/prefs.db
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SecurePrefs.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmora_fuzz::FuzzWorld world;
    const std::filesystem::path dir = world.Root() / "data";
    world.Write(std::string("data/") + engine::Prefs::kDatabaseFileName, data, size);
    if (engine::Prefs::Open(dir)) {
        engine::PlayerPrefs::GetInt("coins", 0);
        engine::SecurePrefs::GetString("Common");
        engine::SecurePrefs::SetInt("coins", 5);
        engine::SecurePrefs::Save();
    }
    engine::Prefs::Close();
    return 0;
}
