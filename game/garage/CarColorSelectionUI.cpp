/*
 * Fills the paint panel for the car on show and keeps track of which colour button is chosen.
 * RefreshColorDetails hides the panel or rebuilds its buttons, then selects one, which also paints
 * the car. Selection runs through both classes: a button's ColorSelected calls DeselectAllButtons
 * here, which records the button that SelectedPaint later reads.
 */
#include "game/garage/CarColorSelectionUI.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/pool/Pools.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/garage/CarColorUI.h"
#include "game/garage/CarManager.h"

namespace velmora {

void CarColorSelectionUI::Fields(engine::FieldTable<CarColorSelectionUI>& t) {
    t.Add("grid", &CarColorSelectionUI::grid).Add("background", &CarColorSelectionUI::background);
}

void CarColorSelectionUI::Show(bool visible) { gameObject()->SetActive(visible); }

void CarColorSelectionUI::RefreshColorDetails(const CarInfo& cInfo, engine::GameObject& carGO) {
    carInfo = cInfo;
    bool owned = CarManager::IsManagerActive() && CarManager::Instance()->IsCarUnlocked(cInfo.Id);
    Show(owned);
    if (!owned) return;
    // The old buttons go back to the pool before the colour count is checked, so a car without a
    // choice of paints leaves none behind.
    DespawnAllColorButtons();
    colorList = cInfo.ColorList;
    if (colorList.size() < 2) {
        Show(false);
        carColorUI = nullptr;
        return;
    }
    // Positions are passed from 1, so the buttons pop one after another: the first after 0.1
    // seconds, the third after 0.3.
    for (size_t i = 0; i < colorList.size(); ++i)
        if (CarColorUI* button = CreateColorButton(colorList[i], carGO, int(i) + 1))
            colorSelectionButtonList.emplace_back(button);
    SelectStartingButton();
    RefreshBackgroundSize();
}

CarColorUI* CarColorSelectionUI::CreateColorButton(const CarColorInfo& carColor, engine::GameObject& carGO, int carColorIndex) {
    engine::Transform* parent = grid ? &grid->transform() : &transform();
    engine::GameObject* made = engine::Pools::Get().Spawn(VelmoraConstants::POOL_CAR_COLOR_BUTTON, parent);
    CarColorUI* button = made ? made->GetComponent<CarColorUI>() : nullptr;
    if (!button) return nullptr;
    made->transform().SetLocalScale({1, 1, 1});
    button->ResetInformation();
    button->carInfo = carInfo;
    button->carColorInfo = carColor;
    button->colorChangerList.clear();
    // Only sprites with colour shift enabled are handed to the button, so the car's other sprites
    // keep their colours.
    for (engine::SpriteRenderer* sprite : carGO.GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (sprite->colorShift.enabled) button->colorChangerList.emplace_back(sprite);
    // Must be set before the button is selected, since ColorSelected reaches the panel through it.
    button->selectionUI = this;
    button->SetSelected(false);
    button->RefreshUI(float(carColorIndex) * kAppearStepSeconds);
    return button;
}

// The stored paint of this car picks its button; a stored colour the car does not offer picks none.
void CarColorSelectionUI::SelectStartingButton() {
    carColorUI = nullptr;
    // The manager is used unchecked here: RefreshColorDetails gets this far only for an owned car,
    // which requires an active manager.
    const ActiveCarInfo& stored = CarManager::Instance()->activeCarInfo;
    bool storedPaint = stored.activeCarId == carInfo.Id && stored.colorInfo;
    for (const auto& ref : colorSelectionButtonList) {
        CarColorUI* button = ref.Get();
        if (!button) continue;
        // With no paint stored for this car the test passes at once, so the first live button is
        // selected.
        if (!storedPaint || button->carColorInfo.ColorType == stored.colorInfo->ColorType) {
            button->ColorSelected();
            return;
        }
    }
}

// Called by the button being selected; it becomes the panel's choice, and the tick is set on it
// and cleared on the others.
void CarColorSelectionUI::DeselectAllButtons(CarColorUI& selectedColor) {
    carColorUI = &selectedColor;
    for (const auto& ref : colorSelectionButtonList)
        if (CarColorUI* button = ref.Get()) button->SetSelected(button == &selectedColor);
}

void CarColorSelectionUI::RefreshBackgroundSize() {
    engine::Image* image = background.Get();
    engine::GridLayoutGroup* layout = grid.Get();
    if (!image || !layout) return;
    float n = float(colorList.size());
    // One cell and one gap per colour, plus half a cell and a fixed margin: 3 colours with cells
    // of 100 and gaps of 10 give 350 + 30 + 81 = 461. The width is kept.
    float height = (n + 0.5f) * layout->cellSize.y + n * layout->spacing.y + 1 + 80;
    engine::RectTransform& rect = image->rectTransform();
    rect.SetSizeDelta({rect.sizeDelta().x, height});
}

void CarColorSelectionUI::DespawnAllColorButtons() {
    for (const auto& ref : colorSelectionButtonList)
        if (CarColorUI* button = ref.Get()) {
            // Ends the button's tween and drops its links to the car and this panel before it is
            // pooled.
            button->PrepareForPool();
            engine::Pools::Get().Despawn(button->gameObject());
        }
    colorSelectionButtonList.clear();
    carColorUI = nullptr;
}

std::optional<CarColorInfo> CarColorSelectionUI::SelectedPaint() const {
    // A hidden panel gives no paint, even if carColorUI still refers to a button from the car
    // shown before.
    if (!gameObject()->activeSelf()) return std::nullopt;
    if (CarColorUI* button = carColorUI.Get()) return button->carColorInfo;
    return std::nullopt;
}

}  // namespace velmora
