/*
 * Fills one place on the road map with an object from a pool. Start picks a level button or a step
 * from slotIndex and the current level, and the spawned object is hung under this slot and
 * remembered in levelGO or stepGO.
 */
#include "game/ui/selection/RoadMapSlotUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/FieldTable.h"
#include "engine/pool/Pools.h"
#include "engine/ui/Image.h"
#include "game/level/LevelManager.h"
#include "game/ui/selection/LevelButtonUI.h"
#include "game/ui/selection/RoadMap.h"

namespace velmora {

namespace {
constexpr int kLastBrightStep = 30;  // steps further on fade to grey
}

void RoadMapSlotUI::Fields(engine::FieldTable<RoadMapSlotUI>& t) {
    t.Add("level", &RoadMapSlotUI::level).Add("slotIndex", &RoadMapSlotUI::slotIndex);
}

void RoadMapSlotUI::Start() {
    const int current = LevelManager::Instance()->GetCurrentLevel();
    // Buttons appear for every level, steps only for levels already passed: with level 12 current,
    // level 11 has its steps and level 12 has none yet.
    if (slotIndex == 1) SpawnLevelButton();
    else if (level < current) SpawnStep();
}

void RoadMapSlotUI::SpawnLevelButton() {
    engine::GameObject* button = engine::Pools::Get().Spawn(RoadMap::LEVEL_POOL, &transform());
    if (!button) return;
    button->transform().SetLocalScale({1, 1, 1});
    levelGO = engine::Ref<engine::GameObject>(button);
    if (auto* ui = button->GetComponent<LevelButtonUI>()) {
        // The level goes in before the reset, since a pooled button may still carry the number of
        // its last use.
        ui->levelId = level;
        ui->ResetInformation();
    }
}

void RoadMapSlotUI::SpawnStep() {
    engine::GameObject* step = engine::Pools::Get().Spawn(RoadMap::STEP_POOL, &transform());
    if (!step) return;
    step->transform().SetLocalScale({1, 1, 1});
    stepGO = engine::Ref<engine::GameObject>(step);
    // The color is written in both cases, because a reused step may come back grey: level 30 is
    // white, level 31 grey.
    if (auto* image = step->GetComponent<engine::Image>())
        image->color = level <= kLastBrightStep ? engine::Color::white() : engine::Color{0.5f, 0.5f, 0.5f, 1};
}

}  // namespace velmora
