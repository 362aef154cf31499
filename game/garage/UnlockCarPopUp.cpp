/*
 * Shows the price of one car and passes a confirmed purchase to the garage's selection controller.
 * SetCar chooses the car and Init binds the buttons; both refresh the description, so the text is
 * right whichever comes last. The selection controller is looked up during a refresh and kept for
 * the purchase.
 */
#include "game/garage/UnlockCarPopUp.h"

#include "engine/core/Engine.h"
#include "engine/json/FieldTable.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/core/logging/LogManager.h"
#include "game/garage/CarManager.h"
#include "game/garage/CarSelectionController.h"
#include "game/core/logging/VelmoraLogConstants.h"
#include "game/economy/AchievementManager.h"

namespace velmora {

void UnlockCarPopUp::Fields(engine::FieldTable<UnlockCarPopUp>& t) {
    t.Inherit<PopUpBase>().Add("description", &UnlockCarPopUp::description);
}

void UnlockCarPopUp::Init() {
    PopUpBase::Init();
    LogManager::LogCustom(VelmoraLogConstants::EVENT_UNLOCK_CAR_POPUP_STARTED);
    engine::Ref<UnlockCarPopUp> self(this);
    SetCallBackForOkButton([self] {
        if (self) self->UnlockCar();
    });
    SetCallBackForCancelButton([self] {
        if (self) self->CloseButtonClicked();
    });
    RefreshDescription();
}

void UnlockCarPopUp::SetCar(int id) {
    carId = id;
    RefreshDescription();
}

void UnlockCarPopUp::RefreshDescription() {
    // A copy is kept, so the price can still be shown when an id is not found; carInfo then holds
    // its earlier value.
    if (const CarInfo* car = CarManager::Instance()->GetCar(carId)) carInfo = *car;
    if (!carSelectionController) carSelectionController = engine::Engine::Current().FindObjectOfType<CarSelectionController>();
    // The two strings are a placeholder name and the value for it.
    if (LocalizedUI* label = description.Get())
        label->RefreshText("", {"Price", CorvaneUtilities::ToFormattedThousands(carInfo.GetPrice())});
}

// The cars-owned task reads the owned cars afresh, so a purchase that did not go through counts nothing.
void UnlockCarPopUp::UnlockCar() {
    LogManager::LogCustom(VelmoraLogConstants::EVENT_UNLOCK_CAR_POPUP_OK);
    if (CarSelectionController* garage = carSelectionController.Get()) garage->BuySpecificCar(carId);
    // Reported after the purchase, so that the fresh count can include the new car.
    AchievementManager::Report(TaskTypes::UnlockXCars, 1);
    ClosePopUp();
}

void UnlockCarPopUp::CloseButtonClicked() {
    LogManager::LogCustom(VelmoraLogConstants::EVENT_UNLOCK_CAR_POPUP_OK);
    ClosePopUp();
}

}  // namespace velmora
