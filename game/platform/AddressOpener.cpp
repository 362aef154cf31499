/*
 * Both openers put an address through IsOpenable first, so the recording one refuses exactly what
 * the system one refuses. After that the system opener starts its program or, in a browser build,
 * calls window.open, while the recording one just adds to its list.
 */
#include "game/platform/AddressOpener.h"

#include "engine/core/Log.h"
#include "game/platform/Spawn.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace velmora {

bool AddressOpener::IsOpenable(const std::string& address) {
    for (const char* scheme : {"https://", "http://", "mailto:", "market://"})
        if (address.rfind(scheme, 0) == 0) return true;
    return false;
}

bool SystemAddressOpener::Open(const std::string& address) {
    if (!IsOpenable(address)) {
        engine::Log::Error("AddressOpener :: refused to open '{}'", address);
        return false;
    }
#ifdef __EMSCRIPTEN__
    // A page has no opener to start: the browser opens the address in a new tab.
    static_cast<void>(program);
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, address.c_str());
    return true;
#else
    // Success means the program was started, not that the address was shown.
    if (!SpawnDetached({program, address})) {
        engine::Log::Error("AddressOpener :: could not start {} for '{}'", program, address);
        return false;
    }
    return true;
#endif
}

bool RecordingAddressOpener::Open(const std::string& address) {
    if (!IsOpenable(address)) {
        engine::Log::Error("AddressOpener :: refused to open '{}'", address);
        return false;
    }
    opened.push_back(address);
    return true;
}

}  // namespace velmora
