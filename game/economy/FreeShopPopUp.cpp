/*
 * Wires the free shop's close button to a handler that logs the closing and destroys the pop-up's
 * object.
 */
#include "game/economy/FreeShopPopUp.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "game/core/logging/LogManager.h"

namespace velmora {

void FreeShopPopUp::Fields(engine::FieldTable<FreeShopPopUp>& t) {
    t.Inherit<PopUpBase>().Add("closeButton", &FreeShopPopUp::closeButton);
}

void FreeShopPopUp::Init() {
    PopUpBase::Init();
    LogManager::LogCustom("FreeShopPopUp_Start");
    // The callback holds a Ref and tests it, so a click arriving after the pop-up is destroyed
    // does nothing.
    engine::Ref<FreeShopPopUp> self(this);
    SetCallBackForButton(closeButton.Get(), [self] {
        if (self) self->CloseButtonClicked();
    });
}

void FreeShopPopUp::CloseButtonClicked() {
    LogManager::LogCustom("FreeShopPopUp_Close");
    engine::Destroy(gameObject());
}

}  // namespace velmora
