#pragma once
// One car of the catalogue: price, physics, garage ratings, fuel and paints.
#include "game/core/settings/CarColorInfo.h"
#include "game/core/settings/CarWheelInfo.h"

#include "engine/json/FieldTable.h"

#include <string>
#include <vector>

namespace velmora {

enum class CarInfoBarType : int { Power = 0, Speed = 1, FuelCapacity = 2, Suspension = 3 };

class CarInfo {
public:
    int Id = 0;
    std::string Name;
    int Order = 0;
    int CoinPrice = 0;
    std::string PrefabName;  // under "Prefabs/Cars/" and "Prefabs/Thumbnails/thumbnail_"
    float Mass = 0;
    std::vector<CarWheelInfo> Wheels;
    int FuelCapacity = 0;
    int Speed = 0;
    int Power = 0;
    int Suspension = 0;
    int FuelConsumption = 0;  // world units of travel per fuel unit
    bool IsActive = false;
    std::vector<CarColorInfo> ColorList;
    std::string ActivatedVersion;  // empty: offered in every version
    int DiscountedPrice = 0;       // 0 or below: no discount

    // The first wheel entry of that kind, or null.
    const CarWheelInfo* GetWheel(CarWheelType wType) const;
    int GetCarInfoBarValue(CarInfoBarType barType) const;  // 0 for a bar type it does not know
    bool HasDiscount() const;
    int GetPrice() const;
    float GetExhaustRate() const;

    static void Fields(engine::FieldTable<CarInfo>& t);
};

}  // namespace velmora
