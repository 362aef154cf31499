#pragma once
// One star of a level terrain. Touched by the car, its wheels or the driver, it counts for the attempt at
// once (with its sound) and flies to the star panel, which lights an icon when it arrives.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class Collider2D;
class SpriteRenderer;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class GameTargetController;

class LevelStarController : public engine::Component {
public:
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kShrinkSeconds = 1.1f;
    static constexpr float kArriveSeconds = 0.2f;

    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::Collider2D> col;  // the trigger, from its own object
    engine::Tween idleTweener;
    bool isCollected = false;
    engine::Vector3 initialPosition, initialScale;
    engine::Ref<GameTargetController> gameTargetController;  // found on first use

    static void Fields(engine::FieldTable<LevelStarController>& t);

    void Awake() override;
    void Start() override { StartTween(); }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void StartTween();
    void ResetInformation();

    // Run when the flight has ended, once per listener; a listener is keyed by its owner.
    void AddOnCollect(engine::ObjectId owner, std::function<void()> listener);
    void RemoveOnCollect(engine::ObjectId owner);

private:
    void Collect();
    void Arrived();
    std::vector<std::pair<engine::ObjectId, std::function<void()>>> onCollect;
};

}  // namespace velmora
