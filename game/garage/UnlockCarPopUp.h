#pragma once
// Asks before a locked car is bought: its price, a confirm that buys it through the garage, and close.
#include "engine/core/Ref.h"
#include "game/core/popups/PopUpBase.h"
#include "game/core/settings/CarInfo.h"

namespace velmora {

class CarSelectionController;
class LocalizedUI;

class UnlockCarPopUp : public PopUpBase {
public:
    int carId = 0;
    CarInfo carInfo;
    engine::Ref<LocalizedUI> description;
    engine::Ref<CarSelectionController> carSelectionController;

    static void Fields(engine::FieldTable<UnlockCarPopUp>& t);
    void Init() override;

    void SetCar(int id);  // the car this pop-up offers
    void UnlockCar();
    void CloseButtonClicked();

private:
    void RefreshDescription();
};

}  // namespace velmora
