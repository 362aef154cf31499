#pragma once
// An on-screen counter of one inventory item. A change shows a second after it happened (each change on
// its own), with a pulse when the amount grew.
#include "engine/core/Ref.h"
#include "game/core/Subscribers.h"
#include "game/economy/InventoryItemType.h"

namespace engine {
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class ScoreAnimatorUI;
class TweenScale;

class InventoryUI : public SubscriberBase, public IInventorySubscriber {
public:
    InventoryItemType itemType = InventoryItemType::Coin;
    engine::Ref<engine::Text> inventoryItemText;  // none: the label on this object
    engine::Ref<ScoreAnimatorUI> animatorUI;      // none: the one on the label's object, if any
    engine::Ref<TweenScale> tweenScale;           // none: the first one in this object's tree, if any

    static void Fields(engine::FieldTable<InventoryUI>& t);

    void Start() override;  // initialises once the inventory is ready
    void Init() override;
    virtual void RefreshText(int value, bool animate);
    void RefreshUI();
    void InventoryRefreshed(InventoryItemType type, int value, int oldValue) override;
    void Subscribe() override;
    void CancelSubscribe() override;

private:
    engine::Routine InitWhenReady();
    engine::Routine DelayedRefresh(int value, int oldValue);
};

}  // namespace velmora
