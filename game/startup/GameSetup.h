#pragma once
// What a process running the game does around its application: the component types every document may
// name (before the application loads any), then the layers and — for a seeded run — the platform clock.
// Shared by the executable and the tools that run whole games.
#include <string>

namespace engine {
class Application;
}

namespace velmora {

void RegisterAllComponentTypes();
void PrepareGame(const engine::Application& app);
// The house ad network's fill by name ("Fill", "NoFill", "FailToLoad"), over the configured one; false
// (logged) for another name.
bool ChooseAdFill(const std::string& fillName);

}  // namespace velmora
