/*
 * Has the level's targets checked when the car enters the finish trigger, and ignores further
 * entries until ResetFinishController is called.
 */
#include "game/level/GameFinishController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/Collider2D.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/level/GameTargetController.h"

namespace velmora {

void GameFinishController::Fields(engine::FieldTable<GameFinishController>& t) {
    t.Add("isTriggered", &GameFinishController::isTriggered);
}

void GameFinishController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isTriggered || !other.gameObject()->CompareTag(VelmoraConstants::TAG_CAR)) return;
    isTriggered = true;
    // The controller is looked up once and then kept; if the scene has none, the crossing is
    // marked but nothing is checked.
    if (!gameTargetController) gameTargetController = engine::Engine::Current().FindObjectOfType<GameTargetController>();
    if (GameTargetController* targets = gameTargetController.Get()) targets->CheckResult();
}

}  // namespace velmora
