#pragma once
// The low-fuel warning: watches the fuel and pulses its label while little is left and the game runs.
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/core/Subscribers.h"

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class LocalizedUI;

class LowFuelUI : public SubscriberBase, public IInventorySubscriber {
public:
    static constexpr int LOW_FUEL = 10;

    bool isPlaying = false;
    engine::Ref<LocalizedUI> lowFuelText;

    static void Fields(engine::FieldTable<LowFuelUI>& t);
    void Subscribe() override;
    void CancelSubscribe() override;
    void InventoryRefreshed(InventoryItemType type, int value, int oldValue) override;
    void ActivateEffect(bool activate);

private:
    engine::Tween pulse;
};

}  // namespace velmora
