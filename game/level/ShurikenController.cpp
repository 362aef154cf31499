/*
 * Moves a spinning blade with endless tweens and takes fuel from the inventory when a car or wheel
 * touches it. ResetInformation rolls the damage, axis, distance and duration, then StartMotion
 * notes the rest point and start time and launches the tweens. CentreIn and Sweep work the motion
 * out again from those same fields, so a change to them needs a new StartMotion call to stay true.
 */
#include "game/level/ShurikenController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/Pool.h"
#include "engine/pool/Pools.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioConstants.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/logging/LogManager.h"
#include "game/core/settings/Constants.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/core/tweens/TweenHelper.h"
#include "game/economy/InventoryManager.h"
#include "game/vehicle/CarController.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace velmora {

void ShurikenController::Fields(engine::FieldTable<ShurikenController>& t) {
    t.Add("damage", &ShurikenController::damage).Add("itemIndex", &ShurikenController::itemIndex);
}

void ShurikenController::Start() {
    // A pooled blade is left alone here and depends on ResetInformation being called from outside.
    if (!GetComponent<engine::PoolMember>()) ResetInformation();
}

// Damage grows with the blade's place in its sequence: index 0 cuts 3 or 4, index 6 from 6 to 10.
void ShurikenController::ResetInformation() {
    isDestroyRequested = false;
    // The integer range leaves out its upper bound, hence the + 1. Index 3 gives Range(4, 8), so 4
    // to 7, the half of 3 / 2 being dropped.
    damage = engine::Random::Range(itemIndex / 2 + 3, itemIndex + 4 + 1);
    movementY = engine::Random::Value() < 0.5f;
    distance = engine::Random::Range(5.0f, 10.0f);
    duration = engine::Random::Range(2.0f, 5.0f);
    StartMotion();
}

void ShurikenController::StartMotion() {
    // The old tweens loop forever; left running, they would pull a reused blade against the new
    // ones.
    engine::Tweens::Kill(gameObject());
    engine::Vector3 at = transform().localPosition();
    // The tweens run in local space while the predictions use this world point, so the two agree
    // as long as the parent stays still, unturned and unscaled.
    restPosition = transform().position();
    motionStart = engine::Time::time();
    // The ease is named, as CentreIn follows it.
    if (movementY)
        engine::Tweens::LocalMoveY(transform(), at.y - distance, duration).SetEase(engine::Ease::OutQuad).SetLoops(-1, engine::LoopType::Yoyo);
    else
        engine::Tweens::LocalMoveX(transform(), at.x - 2 * distance, duration).SetEase(engine::Ease::OutQuad).SetLoops(-1, engine::LoopType::Yoyo);
    engine::Tweens::LocalRotate(transform(), 360, 1).SetRelative().SetLoops(-1, engine::LoopType::Restart);
}

void ShurikenController::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& toucher = *other.gameObject();
    if (isDestroyRequested || (!toucher.CompareTag(VelmoraConstants::TAG_CAR) && !toucher.CompareTag(VelmoraConstants::TAG_WHEEL)))
        return;
    // Set before anything else, so a second touch, say by another wheel, costs no more fuel.
    // ResetInformation clears it for the next use.
    isDestroyRequested = true;
    if (AudioManager::IsManagerActive()) AudioManager::Instance()->PlayAudioEffect(AudioConstants::AUDIO_KEY_EFFECT_SHURIKEN_CUT);
    auto* car = toucher.GetComponentInParent<CarController>();
    // The tank still uses up the blade and hears the cut, but loses no fuel and sets off no log,
    // callback or message.
    if (car && car->carInfo.Id == Constants::CAR_ID_TANK) return GoBack();
    LogManager::LogCustom("ShurikenCollected", {{"ShruikenType", movementY ? "Y" : "X"}});
    if (InventoryManager::IsManagerActive()) InventoryManager::Instance()->DecreaseInventoryItem(InventoryItemType::Fuel, damage);
    if (onCollect) onCollect(gameObject());
    // Reads the blade's position, so it has to come before GoBack.
    ShowDamage();
    GoBack();
}

void ShurikenController::ShowDamage() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector2 anchor = camera->WorldToViewportPoint(transform().position());
    TweenHelper::CreateCustomTween("-" + std::to_string(damage) + " Fuel", VelmoraPrefabConstants::PREFAB_SHURIKEN_MESSAGE,
                                   anchor, nullptr);
}

float ShurikenController::Radius() const {
    auto* circle = GetComponent<engine::CircleCollider2D>();
    // The larger axis scale is taken, so an unevenly scaled blade is never judged too small.
    return circle ? circle->radius * std::max(transform().lossyScale().x, transform().lossyScale().y) : 0.5f;
}

// Out and back on an eased quadratic: the way out is OutQuad of the loop's fraction, the way back the same
// played backwards.
engine::Vector2 ShurikenController::CentreIn(float seconds) const {
    // A zero duration would make the fmod and the division below meaningless.
    if (duration <= 0) return restPosition.xy();
    // Runs from 0 to 2, with 1 at the far end. With a duration of 2, three seconds after the start
    // it is 1.5, so u is 0.5 and the ease 0.75; a vertical blade with distance 8 is then 6 below
    // its rest point.
    double loop = std::fmod(engine::Time::time() - motionStart + seconds, 2.0 * duration) / duration;
    float u = float(loop < 1 ? loop : 2 - loop);
    float out = engine::EaseValue(engine::Ease::OutQuad, u);
    return restPosition.xy() - (movementY ? engine::Vector2{0, distance * out} : engine::Vector2{2 * distance * out, 0});
}

engine::Rect ShurikenController::Sweep() const {
    float r = Radius();
    // Motion goes only left or down from the rest point, which is therefore the right or top end.
    // A vertical blade resting at (10, 4) with distance 5 and radius 0.5 gives left 9.5, bottom
    // -1.5, width 1 and height 6.
    float left = restPosition.x - (movementY ? 0 : 2 * distance), bottom = restPosition.y - (movementY ? distance : 0);
    return {left - r, bottom - r, restPosition.x - left + 2 * r, restPosition.y - bottom + 2 * r};
}

void ShurikenController::GoBack() {
    if (GetComponent<engine::PoolMember>()) engine::Pools::Get().Despawn(gameObject());
    else gameObject()->SetActive(false);
}

void ShurikenController::OnBecameVisible() {
    isVisibleByCamera = true;
    // ResetInformation leaves this flag set, so a reused blade does not log again.
    if (isVisibleLogSent) return;
    isVisibleLogSent = true;
    LogManager::LogCustom("Shuriken_Visible");
}

void ShurikenController::OnBecameInvisible() {
    if (!isVisibleByCamera || isPassedLogSent) return;
    isPassedLogSent = true;
    LogManager::LogCustom("Shuriken_Passed");
}

// The endless tweens must stop here, or they would go on moving a blade that lies in the pool.
void ShurikenController::PrepareForPool() { engine::Tweens::Kill(gameObject()); }

}  // namespace velmora
