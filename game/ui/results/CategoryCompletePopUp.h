#pragma once
// The photo finish of an endless map was crossed: the next map is open. The run stands still while this
// shows; continue the run, or go to the map selection.
#include "game/core/popups/PopUpBase.h"

namespace velmora {

class CategoryCompletePopUp : public PopUpBase {
public:
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> nextCategoryButton;

    static void Fields(engine::FieldTable<CategoryCompletePopUp>& t);

    void Init() override;
    void ClosePopUp() override;
    void ContinueButtonClicked();
    void NextCategoryButtonClicked();
};

}  // namespace velmora
