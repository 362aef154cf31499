#include "game/platform/AddressOpener.h"

#include "engine/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <array>
#include <csignal>

extern char** environ;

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
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, address.c_str());
    return true;
#else
    std::signal(SIGCHLD, SIG_IGN);  // nobody waits for the opener: let the system reap it
    std::string program = "xdg-open";
    std::array<char*, 3> argv{program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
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
