/*
 * Switches the price labels on or off for one car and fills them in. RefreshPrice decides from the
 * catalogue and the player's ownership what is shown, and sets the visibility of the discount
 * parts on each path, so nothing from the previously displayed car stays visible there.
 */
#include "game/garage/CarPriceUI.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/garage/CarManager.h"

namespace velmora {
namespace {

constexpr const char* kPriceKey = "ui.carinfo.price";

void ShowPrice(LocalizedUI& label, int price) {
    label.gameObject()->SetActive(true);
    label.RefreshText(kPriceKey, {"Price", CorvaneUtilities::ToFormattedThousands(price)});
}

}  // namespace

void CarPriceUI::Fields(engine::FieldTable<CarPriceUI>& t) {
    t.Add("priceText", &CarPriceUI::priceText)
        .Add("discountPrice", &CarPriceUI::discountPrice)
        .Add("discountCrossImage", &CarPriceUI::discountCrossImage);
}

void CarPriceUI::ShowDiscount(bool visible) {
    // The new price and the cross go together: with either reference empty, neither is touched.
    if (!discountPrice || !discountCrossImage) return;
    discountPrice->gameObject()->SetActive(visible);
    discountCrossImage->gameObject()->SetActive(visible);
}

void CarPriceUI::RefreshPrice(int activeCarId) {
    CarManager* cars = CarManager::Instance();
    const CarInfo* car = cars->GetCar(activeCarId);
    LocalizedUI* label = priceText.Get();
    if (!car || cars->IsCarUnlocked(activeCarId)) {
        if (label) label->gameObject()->SetActive(false);
        return ShowDiscount(false);
    }
    // For a car at 1000 reduced to 800, this label gets 1000 and the discount label below gets
    // 800.
    if (label) ShowPrice(*label, car->CoinPrice);
    bool discounted = car->HasDiscount() && discountPrice && discountCrossImage;
    ShowDiscount(discounted);
    if (discounted) ShowPrice(*discountPrice, car->DiscountedPrice);
}

}  // namespace velmora
