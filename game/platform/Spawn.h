#pragma once
// Starts a program without waiting for it. The arguments go to the program as they are: never through a
// shell, so no character in them can change what runs.
#include <string>
#include <vector>

namespace velmora {

// argv[0] is looked up on PATH. False when it could not start (not installed, say).
bool SpawnDetached(const std::vector<std::string>& argv);

}  // namespace velmora
