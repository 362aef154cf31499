/*
 * Tints the sprites of a car model and switches its padlock according to one flag, isUnlocked. The
 * first Init reads the flag from the car manager and takes a padlock from the pool; Start and
 * Unlock both end in RefreshState, which applies the flag to colours and padlock. ReleaseLock
 * gives the padlock back.
 */
#include "game/garage/CarUnlockController.h"

#include "engine/core/GameObject.h"
#include "engine/pool/Pools.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/garage/CarManager.h"

namespace velmora {

void CarUnlockController::Init() {
    // RefreshState calls Init on each pass; without this guard each one would spawn another
    // padlock and read the flag again.
    if (isInitialized) return;
    isInitialized = true;
    isUnlocked = CarManager::IsManagerActive() && CarManager::Instance()->IsCarUnlocked(carId);
    lockImage = engine::Pools::Get().Spawn(VelmoraConstants::POOL_LOCK, &transform());
    if (engine::GameObject* lock = lockImage.Get()) lock->transform().SetLocalScale({kLockScale, kLockScale, kLockScale});
}

// The renderers are collected again each time: the driver is rebuilt after the car model is made.
void CarUnlockController::RefreshState() {
    Init();
    rendererList.clear();
    // The padlock is parented to the car, so the search finds its sprites too; they are left out,
    // or the padlock would be greyed with the car.
    for (engine::SpriteRenderer* sprite : GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (!lockImage || !sprite->gameObject()->transform().IsChildOf(lockImage->transform())) rendererList.emplace_back(sprite);
    for (const auto& ref : rendererList)
        if (engine::SpriteRenderer* sprite = ref.Get()) sprite->color = isUnlocked ? unlockedColor : lockedColor;
    if (engine::GameObject* lock = lockImage.Get()) lock->SetActive(!isUnlocked);
}

void CarUnlockController::Unlock() {
    isUnlocked = true;
    RefreshState();
}

void CarUnlockController::ReleaseLock() {
    if (engine::GameObject* lock = lockImage.Get()) engine::Pools::Get().Despawn(lock);
    lockImage = nullptr;
}

}  // namespace velmora
