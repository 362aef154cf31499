#pragma once
// The switch between the car panels and the driver's customisation panels. Leaving is refused while the
// driver wears a part that is not bought: a pop-up offers to buy them all.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class CarSelectionController;
class CharacterSelectionPanelUI;

class CharacterCustomizationMainUI : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> carSelectionPanels;
    std::vector<engine::Ref<engine::GameObject>> characterSelectionPanels;
    engine::Ref<CarSelectionController> carSelectionController;
    engine::Ref<CharacterSelectionPanelUI> panelUI;
    engine::Ref<engine::Button> openButton, closeButton;

    static void Fields(engine::FieldTable<CharacterCustomizationMainUI>& t);
    void Start() override;

    void OpenCustomizationPanel();
    void CloseCustomizationPanel();

private:
    CarSelectionController* Garage();
    void ShowPanels(bool character);
};

}  // namespace velmora
