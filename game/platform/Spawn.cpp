#include "game/platform/Spawn.h"

#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>

extern char** environ;
#endif

namespace velmora {

#ifdef __EMSCRIPTEN__
// A page starts no programs.
bool SpawnDetached(const std::vector<std::string>&) { return false; }
#else
bool SpawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::signal(SIGCHLD, SIG_IGN);  // nobody waits for the program: let the system reap it
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) == 0;
}
#endif

}  // namespace velmora
