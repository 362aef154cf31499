#include "game/garage/CarUnlockController.h"

#include "engine/core/GameObject.h"
#include "engine/pool/Pools.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/garage/CarManager.h"

namespace velmora {

void CarUnlockController::Init() {
    if (isInitialized) return;
    isInitialized = true;
    isUnlocked = CarManager::IsManagerActive() && CarManager::Instance()->IsCarUnlocked(carId);
    for (engine::SpriteRenderer* sprite : GetComponentsInChildren<engine::SpriteRenderer>(true)) rendererList.emplace_back(sprite);
    lockImage = engine::Pools::Get().Spawn(VelmoraConstants::POOL_LOCK, &transform());
    if (engine::GameObject* lock = lockImage.Get()) lock->transform().SetLocalScale({kLockScale, kLockScale, kLockScale});
}

void CarUnlockController::RefreshState() {
    Init();
    for (const auto& ref : rendererList)
        if (engine::SpriteRenderer* sprite = ref.Get()) sprite->color = isUnlocked ? unlockedColor : lockedColor;
    if (engine::GameObject* lock = lockImage.Get()) lock->SetActive(!isUnlocked);
}

void CarUnlockController::Unlock() {
    isUnlocked = true;
    RefreshState();
}

void CarUnlockController::OnDestroy() {
    if (engine::GameObject* lock = lockImage.Get()) engine::Pools::Get().Despawn(lock);
}

}  // namespace velmora
