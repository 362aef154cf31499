/*
 * Puts the selected level's terrain under this object and hands its start point to the car. Awake
 * first removes the endless-only objects; RebuildLevel replaces the terrain held in levelTerrain,
 * and both finish in MakeTerrain. With no level selected neither does anything, so the endless
 * objects stay.
 */
#include "game/level/LevelBackgroundController.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/FieldTable.h"
#include "game/core/GameManager.h"
#include "game/core/settings/LevelInfo.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/vehicle/CarController.h"


namespace velmora {
namespace {

const LevelInfo* SelectedLevel() { return GameManager::IsManagerActive() ? GameManager::Instance()->selectedLevel : nullptr; }

// The first descendant tagged "StartPoint", in hierarchy order.
engine::GameObject* FindStartPoint(engine::Transform& root) {
    for (int i = 0; i < root.childCount(); ++i) {
        engine::Transform* child = root.GetChild(i);
        if (child->gameObject()->CompareTag(VelmoraConstants::TAG_START_POINT)) return child->gameObject();
        // A child's whole subtree is searched before its next sibling, so a tagged object deep in
        // the first child wins over a tagged second child.
        if (engine::GameObject* deeper = FindStartPoint(*child)) return deeper;
    }
    return nullptr;
}

}  // namespace

void LevelBackgroundController::Fields(engine::FieldTable<LevelBackgroundController>& t) {
    t.Add("endlessOnly", &LevelBackgroundController::endlessOnly);
}

void LevelBackgroundController::Awake() {
    if (!SelectedLevel()) return;
    for (auto& object : endlessOnly)
        if (engine::GameObject* endless = object.Get()) engine::DestroyImmediate(endless);
    MakeTerrain();
}

void LevelBackgroundController::RebuildLevel() {
    if (!SelectedLevel()) return;
    // Removed at once, so the old terrain's colliders and pickups never stand beside the new ones.
    if (engine::GameObject* old = levelTerrain.Get()) engine::DestroyImmediate(old);
    MakeTerrain();
}

void LevelBackgroundController::MakeTerrain() {
    std::string path = TerrainPath(SelectedLevel()->levelId);
    engine::GameObject* terrain = engine::Instantiate(path, &transform());
    if (!terrain) return engine::Log::Error("LevelBackgroundController: the level terrain '{}' is missing", path);
    // Placed before the start point is read, because the car is given a world position that
    // depends on the terrain's own transform.
    terrain->transform().SetLocalPosition({0, 0, 0});
    terrain->transform().SetLocalScale({1, 1, 1});
    levelTerrain = terrain;
    engine::GameObject* start = FindStartPoint(terrain->transform());
    if (!start) return;
    if (auto* car = engine::Engine::Current().FindObjectOfType<CarController>()) car->SetStartPosition(start->transform().position());
}

}  // namespace velmora
