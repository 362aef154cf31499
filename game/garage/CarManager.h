#pragma once
// Which cars this version of the game offers, which of them the player owns, and which one is selected in
// which paint. Ready once the settings and the data store are.
#include "game/core/SingletonComponent.h"
#include "game/garage/ActiveCarInfo.h"
#include "game/core/settings/CarInfo.h"

#include <memory>
#include <vector>

namespace velmora {

class CommonData;

class CarManager : public SingletonComponent<CarManager> {
public:
    std::vector<CarInfo> carList;  // the offered cars, ascending by Order
    ActiveCarInfo activeCarInfo;

    void Awake() override;  // the car in the drive asks for the selected paint from now on
    void Start() override { StartRoutine(StartUp()); }
    void LoadData() override;  // the catalogue from the settings, the selection from the store

    const CarInfo* GetCar(int carId) const;  // null when the car is not offered
    bool HasCar(int carId) const { return GetCar(carId) != nullptr; }
    const CarInfo* GetSelectedCar() const { return GetCar(activeCarInfo.activeCarId); }
    bool IsCarUnlocked(int carId) const;
    // Browsing in Order. The id must be offered; one that is not answers itself (logged).
    int GetNextCarId(int carId) const;
    int GetPrevCarId(int carId) const;
    // Buys (checkInventory) or grants the car; answers whether it is now owned. Never saves by itself.
    bool UnlockCar(int carId, bool checkInventory);
    // Takes a copy of the selection and stores it at once.
    void SelectCar(const ActiveCarInfo& aCarInfo);
    int GetCheapestLockedCarId() const;  // 0 when every offered car is owned

private:
    engine::Routine StartUp();
    void LoadCatalogue();
    void LoadSelection();
    void OwnDefaultCar();
    void ActivateShareAndUnlockOffer();
    bool PayCoins(int price);
    int NotOffered(const char* operation, int carId) const;
    static std::shared_ptr<CommonData> Common();
};

}  // namespace velmora
