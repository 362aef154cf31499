#pragma once
// The paint panel of an owned car: one pooled button per colour of the car, the chosen one ticked, and a
// background sized to the buttons. A car with fewer than two colours has no panel.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/settings/CarInfo.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
class GridLayoutGroup;
class Image;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class CarColorUI;

class CarColorSelectionUI : public engine::Component {
public:
    static constexpr float kAppearStepSeconds = 0.1f;

    engine::Ref<engine::GridLayoutGroup> grid;
    engine::Ref<engine::Image> background;
    std::vector<engine::Ref<CarColorUI>> colorSelectionButtonList;
    std::vector<CarColorInfo> colorList;
    engine::Ref<CarColorUI> carColorUI;  // the selected button
    CarInfo carInfo;

    static void Fields(engine::FieldTable<CarColorSelectionUI>& t);

    void RefreshColorDetails(const CarInfo& cInfo, engine::GameObject& carGO);
    CarColorUI* CreateColorButton(const CarColorInfo& carColor, engine::GameObject& carGO, int carColorIndex);
    void DeselectAllButtons(CarColorUI& selectedColor);
    void RefreshBackgroundSize();
    void DespawnAllColorButtons();
    std::optional<CarColorInfo> SelectedPaint() const;  // none when no button is selected

private:
    void SelectStartingButton();
    void Show(bool visible);
};

}  // namespace velmora
