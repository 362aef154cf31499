// The settings document ("Json/Settings"): cars, maps, rewards, links.
// Seeds (first byte in hex, or - for none; globs from the repository, @samples: a short game run):
// seeds: - resources/Json/Settings.json
#include "fuzz/FuzzSupport.h"
#include "game/core/settings/FirebaseSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    velmora::FirebaseSettings::Parse(velmora_fuzz::Text(data, size), velmora::FirebaseSettings::RESOURCE_PATH);
    return 0;
}
