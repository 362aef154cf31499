/*
 * Adds a close button to the common pop-up behaviour, both in the inherited field table and in
 * Init, which runs the base set-up first.
 */
#include "game/core/localization/LanguageChangePopUp.h"

#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"

namespace velmora {

void LanguageChangePopUp::Fields(engine::FieldTable<LanguageChangePopUp>& t) {
    t.Inherit<PopUpBase>().Add("closeButton", &LanguageChangePopUp::closeButton);
}

void LanguageChangePopUp::Init() {
    PopUpBase::Init();
    engine::Ref<LanguageChangePopUp> self(this);
    SetCallBackForButton(closeButton.Get(), [self] {
        if (self) self->ClosePopUp();
    });
}

}  // namespace velmora
