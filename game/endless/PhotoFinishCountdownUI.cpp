/*
 * Picks the distance that the photo finish countdown runs over and decides whether it runs. Awake
 * copies the current map's data, then a routine sets the first target at the end of a frame. That
 * routine and SetTargetDistance both finish in ResetDistance, which stops the old count and then
 * either hides the label or starts again.
 */
#include "game/endless/PhotoFinishCountdownUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/settings/VelmoraConstants.h"

namespace velmora {

void PhotoFinishCountdownUI::Awake() {
    const MapInfo* info = GameManager::IsManagerActive() ? GameManager::Instance()->GetMapInfo(GameManager::Instance()->mapType) : nullptr;
    // Without map data the object removes itself and mapInfo stays empty.
    if (!info) return engine::Destroy(gameObject());
    mapInfo = *info;
}

// A level measures to its finish line from where the car stands; an endless run to the map's distance.
engine::Routine PhotoFinishCountdownUI::FirstTarget() {
    co_await engine::Wait::EndOfFrame();
    engine::Engine& e = engine::Engine::Current();
    if (GameManager::Instance()->selectedLevel) {
        engine::GameObject* finish = e.Find(kFinishName);
        engine::GameObject* car = e.FindWithTag(VelmoraConstants::TAG_CAR);
        // Measured along x only: a finish at 500 and a car at 20 give 480. If either object is
        // missing the target is 0.
        targetDistance = finish && car ? finish->transform().position().x - car->transform().position().x : 0;
    } else if (mapInfo) {
        targetDistance = mapInfo->photoFinishDistance;
    }
    ResetDistance();
}

void PhotoFinishCountdownUI::ResetDistance() {
    StopCounting();
    ShowLabel("0");
    const MapInfo* next = GameManager::Instance()->GetNextMapInfo();
    auto common = DataManager::IsManagerActive() ? DataManager::Instance()->GetData<CommonData>() : nullptr;
    if (next && common && common->IsMapUnlocked(next->mapType)) return Hide();
    StartCounting();
}

void PhotoFinishCountdownUI::SetTargetDistance(float dist) {
    targetDistance = dist;
    ResetDistance();
}

}  // namespace velmora
