/*
 * Moves a spinning blade and settles what happens when the car hits it. ResetInformation draws new
 * damage and motion for each use and starts two endless tweens. The first touch by the car or a
 * wheel takes fuel and returns the blade to its pool, while the visibility callbacks only log.
 */
#include "game/endless/ShurikenController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/Pools.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioConstants.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/logging/LogManager.h"
#include "game/core/settings/Constants.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/economy/InventoryManager.h"
#include "game/vehicle/CarController.h"

namespace velmora {

void ShurikenController::Fields(engine::FieldTable<ShurikenController>& t) { t.Add("itemIndex", &ShurikenController::itemIndex); }

void ShurikenController::ResetInformation() {
    isDestroyRequested = false;
    // The damage grows with itemIndex, which must be set before this call. The upper bound is
    // excluded: index 4 draws 5 to 8, index 0 draws 3 or 4.
    damage = engine::Random::Range(itemIndex / 2 + 3, itemIndex + 5);
    movementY = engine::Random::Range(0, 2) == 1;
    distance = engine::Random::Range(5.0f, 10.0f);
    duration = engine::Random::Range(2.0f, 5.0f);
    // Old tweens are ended first, or they would go on moving the same transform beside the new
    // ones.
    sway.Kill();
    spin.Kill();
    // The sway is measured from the current local position, so the blade must be placed before the
    // reset. A distance of 6 moves it 6 down or 12 to the left, and back.
    engine::Vector3 at = transform().localPosition();
    sway = (movementY ? engine::Tweens::LocalMoveY(transform(), at.y - distance, duration)
                      : engine::Tweens::LocalMoveX(transform(), at.x - 2 * distance, duration))
               .SetLoops(-1, engine::LoopType::Yoyo);
    spin = engine::Tweens::LocalRotate(transform(), transform().localRotation() + 360, 1).SetLoops(-1, engine::LoopType::Restart);
}

void ShurikenController::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* toucher = other.gameObject();
    if (isDestroyRequested || !toucher) return;
    if (!toucher->CompareTag(VelmoraConstants::TAG_CAR) && !toucher->CompareTag(VelmoraConstants::TAG_WHEEL)) return;
    // Set before anything else happens, so a wheel and the car touching the same blade charge fuel
    // once.
    isDestroyRequested = true;
    if (AudioManager::IsManagerActive()) AudioManager::Instance()->PlayAudioEffect(AudioConstants::AUDIO_KEY_EFFECT_SHURIKEN_CUT);
    engine::GameObject* carObject = engine::Engine::Current().FindWithTag(VelmoraConstants::TAG_CAR);
    CarController* car = carObject ? carObject->GetComponent<CarController>() : nullptr;
    // The tank hears the cut but loses no fuel.
    if (car && car->carInfo.Id == Constants::CAR_ID_TANK) {
        PrepareForPool();
        return engine::Pools::Get().Despawn(gameObject());
    }
    LogManager::LogCustom("ShurikenCollected", {{"ShruikenType", movementY ? "Y" : "X"}});
    if (InventoryManager::IsManagerActive()) InventoryManager::Instance()->DecreaseInventoryItem(InventoryItemType::Fuel, damage);
    if (onCollect) onCollect(gameObject());
    PrepareForPool();
    engine::Pools::Get().Despawn(gameObject());
}

void ShurikenController::OnBecameVisible() {
    isVisibleByCamera = true;
    if (!isVisibleLogSent) LogManager::LogCustom("Shuriken_Visible");
    isVisibleLogSent = true;
}

void ShurikenController::OnBecameInvisible() {
    if (!isVisibleByCamera || isPassedLogSent) return;
    isPassedLogSent = true;
    LogManager::LogCustom("Shuriken_Passed");
}

void ShurikenController::PrepareForPool() {
    // Both tweens loop without end, so they must be killed before the blade is pooled.
    sway.Kill();
    spin.Kill();
}

}  // namespace velmora
