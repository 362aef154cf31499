/*
 * Handles the one crossing of an endless map's finish line. Start looks up the next map and takes
 * the flag away if that map is already unlocked; otherwise the car's first touch logs the event,
 * unlocks the map, opens the pop-up and leaves the news in the game manager. nextMapInfo carries
 * the map from Start to the touch and may be null, so it is tested before each use.
 */
#include "game/level/PhotoFinishController.h"

#include "engine/core/GameObject.h"
#include "engine/json/EnumNames.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/logging/LogManager.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/core/settings/VelmoraPrefabConstants.h"

namespace velmora {
namespace {

std::shared_ptr<CommonData> Common() {
    return DataManager::IsManagerActive() ? DataManager::Instance()->GetData<CommonData>() : nullptr;
}

}  // namespace

void PhotoFinishController::Fields(engine::FieldTable<PhotoFinishController>& t) {
    t.Add("flagSprite", &PhotoFinishController::flagSprite).Add("edgeCollider", &PhotoFinishController::edgeCollider);
}

void PhotoFinishController::Start() {
    if (!GameManager::IsManagerActive()) return;
    nextMapInfo = GameManager::Instance()->GetNextMapInfo();
    auto common = Common();
    // Without the stored data the flag stays up, as there is no telling whether the map is
    // unlocked.
    if (nextMapInfo && common && common->IsMapUnlocked(nextMapInfo->mapType)) DisableFlag();
}

void PhotoFinishController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isTriggered || !other.gameObject()->CompareTag(VelmoraConstants::TAG_CAR) || !GameManager::IsManagerActive()) return;
    // Set only after every test has passed, so a touch by something other than the car does not
    // use up the crossing.
    isTriggered = true;
    GameManager* game = GameManager::Instance();
    LogManager::LogCustom("PhotoFinish", {{"Category", std::string(engine::EnumToName(game->mapType).value_or(""))}});
    if (nextMapInfo)
        if (auto common = Common()) common->UnlockMap(nextMapInfo->mapType);
    DisableFlag();
    PopUpManager::Instance()->CreatePopUp(VelmoraPrefabConstants::POPUP_CATEGORY_COMPLETE);
    game->isNewCategoryUnlocked = true;
    if (nextMapInfo) game->nextUnlockedMap = nextMapInfo->mapType;
}

// Hides the flag and stops its line from being touched; either part may be absent without
// affecting the other.
void PhotoFinishController::DisableFlag() {
    if (engine::EdgeCollider2D* line = edgeCollider.Get()) line->SetEnabled(false);
    if (engine::SpriteRenderer* flag = flagSprite.Get()) flag->SetEnabled(false);
}

}  // namespace velmora
