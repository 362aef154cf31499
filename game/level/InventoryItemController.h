#pragma once
// A coin or a fuel can on the road. Touched by the car, its wheels, the driver or the magnet field, it adds
// its value to the inventory at once and flies to its counter; then onCollect takes it away.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/pool/IPoolable.h"
#include "engine/tween/Tween.h"
#include "game/economy/InventoryItemType.h"

#include <functional>

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class InventoryItemController : public engine::Component, public engine::IPoolable {
public:
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kShrinkSeconds = 1.1f;
    static constexpr float kArriveSeconds = 0.2f;

    InventoryItemType itemType = InventoryItemType::Coin;
    int itemValue = 1;
    // Runs when the flight has ended; the spawner returns the object to its pool. Unset (a pickup placed
    // with the level): the object is switched off.
    std::function<void(engine::GameObject*)> onCollect;
    engine::Ref<engine::GameObject> targetGO;
    engine::Tween idleTweener;
    bool isCollected = false;

    static void Fields(engine::FieldTable<InventoryItemController>& t);

    void Start() override { StartTween(); }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void StartTween();  // the idle bob, from where the item rests now
    void ResetInformation() override;  // also bobs again from its new place
    void PrepareForPool() override;

    static bool IsCollector(const engine::GameObject& object);

private:
    void Collect(engine::GameObject& toucher);
    void FlyTo(engine::Vector3 first);
    void Finish();
};

}  // namespace velmora
