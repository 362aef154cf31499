/*
 * Counts the stars that have arrived and lights one icon for each, from the front of the list.
 * RefreshPanel clears the row and registers with the stars in the scene; each star then calls
 * CollectStar at the end of its flight.
 */
#include "game/level/LevelStarPanelController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "game/core/GameManager.h"
#include "game/level/LevelStarController.h"

namespace velmora {

void LevelStarPanelController::Fields(engine::FieldTable<LevelStarPanelController>& t) {
    t.Add("starList", &LevelStarPanelController::starList);
}

void LevelStarPanelController::Awake() {
    if (!GameManager::IsManagerActive() || !GameManager::Instance()->selectedLevel) engine::DestroyImmediate(gameObject());
}

// Each star calls the panel exactly once however often the panel is refreshed.
void LevelStarPanelController::RefreshPanel() {
    starCount = 0;
    for (auto& icon : starList)
        if (engine::GameObject* shown = icon.Get()) shown->SetActive(false);
    engine::Ref<LevelStarPanelController> self(this);
    for (LevelStarController* star : engine::Engine::Current().FindObjectsOfType<LevelStarController>(true)) {
        // AddOnCollect does not look for an earlier entry, so the old one goes first; otherwise a
        // second refresh would make one star light two icons.
        star->RemoveOnCollect(id());
        star->AddOnCollect(id(), [self] {
            if (LevelStarPanelController* panel = self.Get()) panel->CollectStar();
        });
    }
}

void LevelStarPanelController::CollectStar() {
    // The count before this star is the index of its icon: the first star lights starList[0].
    // Stars beyond the last icon are counted without lighting anything.
    if (starCount < int(starList.size()))
        if (engine::GameObject* icon = starList[size_t(starCount)].Get()) icon->SetActive(true);
    starCount += 1;
}

}  // namespace velmora
