#include "game/ui/social/ShownPopUp.h"

#include "engine/json/FieldTable.h"

namespace velmora {

void ShownPopUp::Fields(engine::FieldTable<ShownPopUp>& t) { t.Inherit<PopUpBase>(); }

void ShownPopUp::Init() {
    PopUpBase::Init();
    if (!isPoolable) Shown();  // a pooled one was shown by ResetPopUp already
}

void ShownPopUp::ResetPopUp() {
    PopUpBase::ResetPopUp();
    Shown();
}

}  // namespace velmora
