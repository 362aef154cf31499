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

void CarInfo::Fields(engine::FieldTable<CarInfo>& t) {
    t.Add("Id", &CarInfo::Id)
        .Add("Name", &CarInfo::Name)
        .Add("Order", &CarInfo::Order)
        .Add("CoinPrice", &CarInfo::CoinPrice)
        .Add("PrefabName", &CarInfo::PrefabName)
        .Add("Mass", &CarInfo::Mass)
        .Add("Wheels", &CarInfo::Wheels)
        .Add("FuelCapacity", &CarInfo::FuelCapacity)
        .Add("Speed", &CarInfo::Speed)
        .Add("Power", &CarInfo::Power)
        .Add("Suspension", &CarInfo::Suspension)
        .Add("FuelConsumption", &CarInfo::FuelConsumption)
        .Add("IsActive", &CarInfo::IsActive)
        .Add("ColorList", &CarInfo::ColorList)
        .Add("ActivatedVersion", &CarInfo::ActivatedVersion)
        .Add("DiscountedPrice", &CarInfo::DiscountedPrice);
}

}  // namespace velmora
