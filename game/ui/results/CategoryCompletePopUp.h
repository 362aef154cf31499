#pragma once
// The photo finish of an endless map was crossed: the next map is open. The run stands still while this
// shows; continue the run, or go to the map selection.
#include "game/core/popups/PopUpBase.h"
#include "game/core/settings/MapType.h"

namespace velmora {

class CategoryCompletePopUp : public PopUpBase {
public:
    static constexpr const char* kMapSpritePrefix = "Sprites/Selection/Map";

    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> nextCategoryButton;
    engine::Ref<engine::Image> nextMapImage;  // the map just opened (the last map: the one completed)

    static void Fields(engine::FieldTable<CategoryCompletePopUp>& t);

    void Init() override;
    void ClosePopUp() override;
    void ContinueButtonClicked();
    void NextCategoryButtonClicked();

private:
    void ShowMap(MapType map);
};

}  // namespace velmora
