#include "game/core/settings/CarInfo.h"

namespace velmora {

const CarWheelInfo* CarInfo::GetWheel(CarWheelType wType) const {
    for (const CarWheelInfo& wheel : Wheels)
        if (wheel.WheelType == wType) return &wheel;
    return nullptr;
}

int CarInfo::GetCarInfoBarValue(CarInfoBarType barType) const {
    switch (barType) {
        case CarInfoBarType::Power: return Power;
        case CarInfoBarType::Speed: return Speed;
        case CarInfoBarType::FuelCapacity: return FuelCapacity;
        case CarInfoBarType::Suspension: return Suspension;
    }
    return 0;
}

bool CarInfo::HasDiscount() const { return DiscountedPrice > 0 && DiscountedPrice < CoinPrice; }

// A discounted price at or above the normal one is still charged, just not shown as a discount.
int CarInfo::GetPrice() const { return DiscountedPrice <= 0 ? CoinPrice : DiscountedPrice; }

float CarInfo::GetExhaustRate() const { return float(Power) / 100.0f; }

// Ranges keep a mistyped number from reaching the physics or the fuel gauge (a car of mass 0, a tank that
// never empties or empties at once); a car outside them, or without both wheels, is left out of the list.
void CarInfo::Fields(engine::FieldTable<CarInfo>& t) {
    constexpr engine::FieldOptions rating{.min = 0, .max = 100};
    t.Add("Id", &CarInfo::Id)
        .Add("Name", &CarInfo::Name)
        .Add("Order", &CarInfo::Order)
        .Add("CoinPrice", &CarInfo::CoinPrice, {.min = 0, .max = 1e9})
        .Add("PrefabName", &CarInfo::PrefabName)
        .Add("Mass", &CarInfo::Mass, {.min = 0.01, .max = 1e4})
        .Add("Wheels", &CarInfo::Wheels)
        .Add("FuelCapacity", &CarInfo::FuelCapacity, {.min = 1, .max = 1e6})
        .Add("Speed", &CarInfo::Speed, rating)
        .Add("Power", &CarInfo::Power, rating)
        .Add("Suspension", &CarInfo::Suspension, rating)
        .Add("FuelConsumption", &CarInfo::FuelConsumption, {.min = 1, .max = 1e6})
        .Add("IsActive", &CarInfo::IsActive)
        .Add("ColorList", &CarInfo::ColorList)
        .Add("ActivatedVersion", &CarInfo::ActivatedVersion)
        .Add("DiscountedPrice", &CarInfo::DiscountedPrice, {.min = -1e9, .max = 1e9})
        .Require([](const CarInfo& car) { return car.GetWheel(CarWheelType::Front) && car.GetWheel(CarWheelType::Back); },
                 "a car needs a front and a back wheel")
        .Require([](const CarInfo& car) { return car.Mass > 0; }, "a car needs a mass")
        .Strict();
}

}  // namespace velmora
