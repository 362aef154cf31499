#pragma once
// The language pop-up: its close button closes it.
#include "game/core/popups/PopUpBase.h"

namespace velmora {

class LanguageChangePopUp : public PopUpBase {
public:
    engine::Ref<engine::Button> closeButton;

    static void Fields(engine::FieldTable<LanguageChangePopUp>& t);
    void Init() override;
};

}  // namespace velmora
