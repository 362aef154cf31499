#pragma once
// The fuel counter with a gauge: the image's fill is the amount over the cap read when it initialised.
#include "game/ui/InventoryUI.h"

namespace engine {
class Image;
}

namespace velmora {

class FuelUI : public InventoryUI {
public:
    FuelUI() { itemType = InventoryItemType::Fuel; }

    engine::Ref<engine::Image> foregroundImage;
    int capacity = 0;

    static void Fields(engine::FieldTable<FuelUI>& t);

    void Init() override;
    void RefreshText(int value, bool animate) override;
};

}  // namespace velmora
