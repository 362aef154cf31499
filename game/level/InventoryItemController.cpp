/*
 * Runs a pickup from its idle bob through collection to its removal. A touch by an accepted tag
 * leads to Collect, which plays the sound, adds the amount and looks up the counter object, then
 * to FlyTo, whose two chained moves end in Finish. The isCollected flag spans that whole path and
 * shuts out further touches. For reuse, PrepareForPool stops the tweens and restores position and
 * scale, while ResetInformation clears the flag and starts the bob again.
 */
#include "game/level/InventoryItemController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioConstants.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/logging/LogManager.h"
#include "game/core/logging/VelmoraLogConstants.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/economy/InventoryManager.h"

namespace velmora {
namespace {

constexpr float kBobDepth = 0.3f;
constexpr float kBobSeconds = 0.5f;
const engine::Vector3 kMagnetShift{2, 0, 0};
const engine::Vector3 kTargetShift{5, 0, 0};
const engine::Vector3 kArriveShift{0.5f, 1, 0};

}  // namespace

// These strings are the keys used in the data, so a renamed member must keep its key. onCollect,
// targetGO and isCollected are not bound here; they belong to the running game.
void InventoryItemController::Fields(engine::FieldTable<InventoryItemController>& t) {
    t.Add("itemType", &InventoryItemController::itemType).Add("itemValue", &InventoryItemController::itemValue);
}

bool InventoryItemController::IsCollector(const engine::GameObject& object) {
    using C = VelmoraConstants;
    return object.CompareTag(C::TAG_CAR) || object.CompareTag(C::TAG_WHEEL) || object.CompareTag(C::TAG_CHARACTER) ||
           object.CompareTag(C::TAG_MAGNET);
}

void InventoryItemController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isCollected || !IsCollector(*other.gameObject())) return;
    Collect(*other.gameObject());
}

// The amount counts at the touch; the flight is only for the eye.
void InventoryItemController::Collect(engine::GameObject& toucher) {
    // Set before anything else, because car, wheels and driver can all touch the same pickup and
    // the amount must count once.
    isCollected = true;
    bool magnetPull = toucher.CompareTag(VelmoraConstants::TAG_MAGNET);
    bool fuel = itemType == InventoryItemType::Fuel;
    if (AudioManager::IsManagerActive())
        AudioManager::Instance()->PlayAudioEffect(fuel ? AudioConstants::AUDIO_KEY_EFFECT_FUEL_COLLECT
                                                       : AudioConstants::AUDIO_KEY_EFFECT_COIN_COLLECT);
    const char* targetTag = fuel ? VelmoraConstants::TAG_FUEL_TARGET : VelmoraConstants::TAG_COIN_TARGET;
    targetGO = engine::Engine::Current().FindWithTag(targetTag);
    LogManager::LogCustom(VelmoraLogConstants::EVENT_INVENTORY_ITEM_COLLECTED_PREFIX +
                          std::string(engine::EnumToName(itemType).value_or("")));
    // The endless bob moves the same transform as the flight, so it has to stop first.
    idleTweener.Kill();
    if (InventoryManager::IsManagerActive()) InventoryManager::Instance()->IncreaseInventoryItem(itemType, itemValue);
    if (!targetGO) {
        engine::Log::Error("InventoryItemController on '{}': the scene has no object tagged '{}'; the pickup cannot fly",
                           name(), targetTag);
        return Finish();
    }
    // A magnet pull first goes 2 units to the right of the magnet; any other touch heads for a
    // point 5 units to the right of the counter.
    FlyTo(magnetPull ? toucher.transform().position() + kMagnetShift : targetGO->transform().position() + kTargetShift);
}

void InventoryItemController::FlyTo(engine::Vector3 first) {
    // The callbacks run up to 0.7 s later, when the pickup may be gone, so they hold a Ref and
    // check it instead of using this.
    engine::Ref<InventoryItemController> self(this);
    engine::Tweens::Scale(transform(), transform().localScale() * 0.5f, kShrinkSeconds);
    engine::Tweens::Move(transform(), first, kFlySeconds).OnComplete([self] {
        InventoryItemController* item = self.Get();
        if (!item) return;
        engine::GameObject* target = item->targetGO.Get();
        if (!target) return item->Finish();
        // The counter's position is read again here, as it may have moved during the first leg.
        engine::Tweens::Move(item->transform(), target->transform().position() + kArriveShift, kArriveSeconds)
            .OnComplete([self] {
                if (InventoryItemController* done = self.Get()) done->Finish();
            });
    });
}

void InventoryItemController::Finish() {
    if (onCollect) onCollect(gameObject());
    else gameObject()->SetActive(false);
    isCollected = false;
}

void InventoryItemController::StartTween() {
    // Without this a second call would leave two bobs pulling at one transform. From y 1 the item
    // swings between 1 and 0.7, half a second each way.
    idleTweener.Kill();
    idleTweener = engine::Tweens::LocalMoveY(transform(), transform().localPosition().y - kBobDepth, kBobSeconds)
                      .SetLoops(-1, engine::LoopType::Yoyo);
}

void InventoryItemController::ResetInformation() {
    idleTweener.Kill();
    // Must come before StartTween, which takes the present height as the top of the bob.
    transform().SetLocalPosition({0, 0, 0});
    isCollected = false;
    StartTween();
}

void InventoryItemController::PrepareForPool() {
    // The shrink lasts 1.1 s and the flight 0.7 s, so a tween can still be running here and would
    // overwrite the values set below.
    engine::Tweens::Kill(gameObject());
    transform().SetLocalPosition({0, 0, 0});
    transform().SetLocalScale({1, 1, 1});
}

}  // namespace velmora
