/*
 * Extends the item counter with a gauge: initialising reads the fuel item's maximum, and each text
 * refresh also sets the image's fill.
 */
#include "game/ui/FuelUI.h"

#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"
#include "game/economy/InventoryManager.h"

namespace velmora {

void FuelUI::Fields(engine::FieldTable<FuelUI>& t) {
    t.Inherit<InventoryUI>().Add("foregroundImage", &FuelUI::foregroundImage).Add("capacity", &FuelUI::capacity);
}

void FuelUI::Init() {
    InventoryUI::Init();
    if (InventoryManager::IsManagerActive())
        if (InventoryItem* fuel = InventoryManager::Instance()->GetIntentoryItem(InventoryItemType::Fuel))
            capacity = fuel->MaxValue();
    // The base Init has already refreshed once, with the capacity held before the maximum was
    // read, so the gauge has to be drawn again.
    RefreshUI();
}

void FuelUI::RefreshText(int value, bool animate) {
    InventoryUI::RefreshText(value, animate);
    // An amount of 10 with capacity 40 fills 0.25; amounts above capacity stop at 1, and a
    // capacity of zero or less shows empty instead of dividing by it.
    if (engine::Image* gauge = foregroundImage.Get())
        gauge->fillAmount = capacity > 0 ? std::clamp(float(value) / float(capacity), 0.0f, 1.0f) : 0.0f;
}

}  // namespace velmora
