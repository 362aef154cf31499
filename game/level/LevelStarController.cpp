/*
 * Lets a star bob in place until a collector touches it, then counts it and flies it to the panel
 * in two legs. Awake stores the starting pose, Start begins the bob, and a touch goes through
 * Collect to Arrived, where the listeners run and the sprite is hidden. ResetInformation makes the
 * star ready for another attempt. isCollected and the enabled state of the trigger together keep a
 * star from counting twice.
 */
#include "game/level/LevelStarController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/level/GameTargetController.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr float kBobDepth = 0.3f;
constexpr float kBobSeconds = 0.5f;
// The first leg ends 5 units to the right of the target; the second comes back to 0.5 to the right
// and 1 above it.
const engine::Vector3 kTargetShift{5, 0, 0};
const engine::Vector3 kArriveShift{0.5f, 1, 0};

bool IsCollector(const engine::GameObject& object) {
    using C = VelmoraConstants;
    return object.CompareTag(C::TAG_CAR) || object.CompareTag(C::TAG_WHEEL) || object.CompareTag(C::TAG_CHARACTER);
}

}  // namespace

void LevelStarController::Fields(engine::FieldTable<LevelStarController>& t) {
    t.Add("sprite", &LevelStarController::sprite);
}

void LevelStarController::Awake() {
    col = GetComponent<engine::Collider2D>();
    if (!sprite) sprite = GetComponent<engine::SpriteRenderer>();
    initialPosition = transform().localPosition();
    initialScale = transform().localScale();
}

void LevelStarController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isCollected || !IsCollector(*other.gameObject())) return;
    isCollected = true;
    Collect();
}

// The star counts at the touch; the flight only shows where it went.
void LevelStarController::Collect() {
    if (engine::Collider2D* trigger = col.Get()) trigger->SetEnabled(false);
    engine::GameObject* target = engine::Engine::Current().FindWithTag(VelmoraConstants::TAG_STAR_TARGET);
    idleTweener.Kill();
    if (!gameTargetController) gameTargetController = engine::Engine::Current().FindObjectOfType<GameTargetController>();
    if (GameTargetController* targets = gameTargetController.Get()) targets->LevelStarCollected();
    if (!target) return Arrived();
    engine::Ref<LevelStarController> self(this);
    engine::Ref<engine::GameObject> goal(target);
    // The shrinking takes 1.1 s but the two legs only 0.7 s (0.5 + 0.2), so the star is still
    // getting smaller when it arrives.
    engine::Tweens::Scale(transform(), transform().localScale() * 0.5f, kShrinkSeconds);
    engine::Tweens::Move(transform(), target->transform().position() + kTargetShift, kFlySeconds).OnComplete([self, goal] {
        LevelStarController* star = self.Get();
        if (!star) return;
        // The target's position is read afresh, as it may have moved during the first leg. If the
        // target is gone the star still arrives, so that the listeners get their call.
        engine::GameObject* at = goal.Get();
        if (!at) return star->Arrived();
        engine::Tweens::Move(star->transform(), at->transform().position() + kArriveShift, kArriveSeconds).OnComplete([self] {
            if (LevelStarController* done = self.Get()) done->Arrived();
        });
    });
}

void LevelStarController::Arrived() {
    auto listeners = onCollect;  // a listener may change the list
    for (auto& [owner, listener] : listeners) listener();
    // From here on it is the disabled trigger that blocks another touch, until ResetInformation
    // enables it.
    isCollected = false;
    if (engine::SpriteRenderer* shown = sprite.Get()) shown->SetEnabled(false);
}

void LevelStarController::StartTween() {
    idleTweener.Kill();
    // The depth counts from the present height: from y = 2 the star swings between 2 and 1.7, each
    // way in 0.5 s. A call in mid-swing would lower the range, so ResetInformation restores the
    // position first.
    idleTweener = engine::Tweens::LocalMoveY(transform(), transform().localPosition().y - kBobDepth, kBobSeconds)
                      .SetLoops(-1, engine::LoopType::Yoyo);
}

void LevelStarController::ResetInformation() {
    // Tweens end first: a flight or shrink still running would pull the star away from the pose
    // restored below.
    engine::Tweens::Kill(gameObject());
    transform().SetLocalPosition(initialPosition);
    transform().SetLocalScale(initialScale);
    isCollected = false;
    if (engine::SpriteRenderer* shown = sprite.Get()) shown->SetEnabled(true);
    if (engine::Collider2D* trigger = col.Get()) trigger->SetEnabled(true);
    StartTween();
}

void LevelStarController::AddOnCollect(engine::ObjectId owner, std::function<void()> listener) {
    onCollect.emplace_back(owner, std::move(listener));
}

void LevelStarController::RemoveOnCollect(engine::ObjectId owner) {
    std::erase_if(onCollect, [&](const auto& entry) { return entry.first == owner; });
}

}  // namespace velmora
