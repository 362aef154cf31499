/*
 * Dresses the game scene for the current map, using the map type's number as the index into three
 * lists. All of it happens once, in Awake. The lists must therefore keep the order of the map type
 * values.
 */
#include "game/endless/MapBackgroundController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/level/SceneDressing.h"

namespace velmora {

void MapBackgroundController::Fields(engine::FieldTable<MapBackgroundController>& t) {
    t.Add("backgroundList", &MapBackgroundController::backgroundList)
        .Add("mapGeneratorList", &MapBackgroundController::mapGeneratorList)
        .Add("colorController", &MapBackgroundController::colorController)
        .Add("clearColorList", &MapBackgroundController::clearColorList);
}

void MapBackgroundController::Awake() {
    if (!colorController) colorController = engine::Engine::Current().FindObjectOfType<BackgroundColorController>(true);
    // Without an active manager the scene is set up as the Endless map.
    size_t map = size_t(GameManager::IsManagerActive() ? GameManager::Instance()->mapType : MapType::Endless);
    // An index beyond the end of the list matches no entry, so all generators would be switched
    // off.
    for (size_t i = 0; i < mapGeneratorList.size(); ++i)
        if (engine::GameObject* generator = mapGeneratorList[i].Get()) generator->SetActive(i == map);
    if (BackgroundColorController* colors = colorController.Get()) colors->ChangeBackgroundColor();
    if (engine::Camera* camera = engine::Camera::main(); camera && map < clearColorList.size())
        camera->backgroundColor = clearColorList[map];
    for (size_t i = 0; i < backgroundList.size(); ++i)
        if (engine::GameObject* background = backgroundList[i].Get()) {
            // The other backgrounds are destroyed, not hidden, so this scene cannot change to
            // another map afterwards.
            if (i == map) background->SetActive(true);
            else engine::DestroyImmediate(background);
        }
}

}  // namespace velmora
