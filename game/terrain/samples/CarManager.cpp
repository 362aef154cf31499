/*
 * Moves its object to the first object tagged "Respawn" when the scene starts. With none it stays
 * where it is, and with several it logs a warning and still uses the first.
 */
#include "game/terrain/samples/CarManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace HillforgeGenerator {

void CarManager::Start() {
    std::vector<engine::GameObject*> points = engine::Engine::Current().FindGameObjectsWithTag("Respawn");
    if (points.empty()) return;
    if (points.size() > 1) engine::Log::Warning("There should be only one spawn point. Found points: {}", points.size());
    transform().SetPosition(points.front()->transform().position());
}

}  // namespace HillforgeGenerator
