/*
 * Positions one gate, opens it, moves it if it is animated and gives it back when the camera has
 * passed. The generator calls SetParameters, which only stores values, and then RefreshInfo, which
 * applies them. Resting heights noted in Awake are the base for each placement, so offsets do not
 * add up over repeated calls. The opening methods report the gap now or at its narrowest over the
 * movement.
 */
#include "game/endless/ObstacleController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/endless/ObstacleGenerator.h"

namespace velmora {
namespace {

// The world height of a block's edge facing the opening (its box's top or bottom), or its pivot.
float EdgeY(const engine::GameObject* block, bool topEdge) {
    if (!block) return 0;
    float y = block->transform().position().y;
    if (auto* box = block->GetComponent<engine::BoxCollider2D>()) {
        float half = 0.5f * box->size.y * block->transform().lossyScale().y;
        y += box->offset.y * block->transform().lossyScale().y + (topEdge ? half : -half);
    }
    return y;
}

}  // namespace

// A gate taken from its pool again has new ids, so the references to its own blocks read as missing:
// they are found again by name.
void ObstacleController::FindBlocks() {
    auto find = [this](engine::Ref<engine::GameObject>& block, const char* name) {
        if (block) return;
        for (int i = 0; i < transform().childCount(); ++i)
            if (engine::GameObject* child = transform().GetChild(i)->gameObject(); child->name == name) block = child;
    };
    find(top, kTopName);
    find(bottom, kBottomName);
}

void ObstacleController::Fields(engine::FieldTable<ObstacleController>& t) {
    t.Add("isAnimated", &ObstacleController::isAnimated).Add("top", &ObstacleController::top).Add("bottom", &ObstacleController::bottom);
}

// The blocks' heights are local to the gate, while the gate's own height is in world units.
void ObstacleController::Awake() {
    if (engine::GameObject* b = bottom.Get()) bottomInitialPosY = b->transform().localPosition().y;
    if (engine::GameObject* t = top.Get()) topInitialPosY = t->transform().localPosition().y;
    initialPosY = transform().position().y;
}

void ObstacleController::SetParameters(const Difficulty& diff, float posY, engine::Vector3 prevPos, int obsIndex) {
    gapDistance = diff.GapDistance;
    distanceToPrev = diff.DistanceToPrev;
    positionY = posY;
    prevObstaclePos = prevPos;
    obstacleIndex = obsIndex;
}

void ObstacleController::RefreshInfo() {
    FindBlocks();
    engine::Vector3 at = transform().position();
    restY = initialPosY + positionY;
    // The gate is placed before the tween is made, since the tween's end is worked out from this
    // height.
    transform().SetPosition({prevObstaclePos.x + distanceToPrev, restY, at.z});
    // Both blocks move by gapDistance in opposite directions: resting at 5 and -5 with a
    // gapDistance of 2 they go to 7 and -7, so the opening grows by 4.
    for (auto [block, rest, sign] : {std::tuple{top.Get(), topInitialPosY, 1.0f}, {bottom.Get(), bottomInitialPosY, -1.0f}}) {
        if (!block) continue;
        engine::Vector3 local = block->transform().localPosition();
        block->transform().SetLocalPosition({local.x, rest + sign * gapDistance, local.z});
    }
    // The previous watch and tween end here, or a second call would leave two of each working on
    // the same gate.
    StopRoutine(watch);
    watch = StartRoutine(WatchDistance());
    KillSequences();
    if (isAnimated) {
        float seconds = float(engine::Random::Range(1, 4));
        // The tween runs down from restY and back without end, so restY is the highest point the
        // gate reaches.
        mySequence = engine::Tweens::MoveY(transform(), transform().position().y - kAnimationDrop, seconds)
                         .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

engine::Routine ObstacleController::WatchDistance() {
    while (true) {
        co_await engine::Wait::Seconds(1);
        engine::Camera* camera = engine::Camera::main();
        if (camera && camera->transform().position().x - transform().position().x > kBehindCamera) {
            // The handle is cleared first because DestroyObstacle calls PrepareForPool, which
            // would otherwise stop this routine while it is still running.
            watch = {};
            if (ObstacleGenerator* owner = generator.Get()) owner->DestroyObstacle(gameObject());
            co_return;
        }
    }
}

void ObstacleController::KillSequences() { mySequence.Kill(); }

void ObstacleController::PrepareForPool() {
    // The tween loops for ever, so it has to be killed or it would go on moving a gate that lies
    // in the pool.
    KillSequences();
    StopRoutine(watch);
}

float ObstacleController::OpeningBottom() const { return EdgeY(bottom.Get(), true); }
float ObstacleController::OpeningTop() const { return EdgeY(top.Get(), false); }

// Shifts the present edge to where it is with the gate at the top of its movement: with restY 2,
// the gate now at 0.5 and the edge at -1.5, the result is 0.
float ObstacleController::HighestOpeningBottom() const { return OpeningBottom() + (restY - transform().position().y); }

// The counterpart for the lowest point: with restY 2 an animated gate sinks to -1, so from 0.5 an
// edge at 4.5 comes down to 3. Together with the example above, 3 units stay open throughout,
// though the opening itself is 6 high.
float ObstacleController::LowestOpeningTop() const {
    float lowest = isAnimated ? restY - kAnimationDrop : restY;
    return OpeningTop() - (transform().position().y - lowest);
}

// Measured on the lower block only, and 0 if that block or its box is missing.
float ObstacleController::HalfWidth() const {
    const engine::GameObject* block = bottom.Get();
    auto* box = block ? block->GetComponent<engine::BoxCollider2D>() : nullptr;
    return box ? 0.5f * box->size.x * block->transform().lossyScale().x : 0;
}

}  // namespace velmora
