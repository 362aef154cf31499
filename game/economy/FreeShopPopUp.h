#pragma once
// The free shop: its content (the free-coins video button among it) comes with the pop-up's document.
#include "game/core/popups/PopUpBase.h"

namespace velmora {

class FreeShopPopUp : public PopUpBase {
public:
    engine::Ref<engine::Button> closeButton;

    static void Fields(engine::FieldTable<FreeShopPopUp>& t);
    void Init() override;
    void CloseButtonClicked();
};

}  // namespace velmora
