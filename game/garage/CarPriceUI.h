#pragma once
// The price of the displayed car: hidden for an owned car; for a locked one the price, and when the car
// is discounted the old price struck through beside the new one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class LocalizedUI;

class CarPriceUI : public engine::Component {
public:
    engine::Ref<LocalizedUI> priceText;
    engine::Ref<LocalizedUI> discountPrice;  // optional, with the strike-through
    engine::Ref<engine::Image> discountCrossImage;

    static void Fields(engine::FieldTable<CarPriceUI>& t);
    void RefreshPrice(int activeCarId);

private:
    void ShowDiscount(bool visible);
};

}  // namespace velmora
