/*
 * Runs one paint button: its swatch, its tick and the repainting of the car's sprites. The panel
 * resets a pooled button, fills in its car, colour, sprites and panel link, and then calls
 * RefreshUI to bind the click and show the swatch. A click is logged and passed to ColorSelected,
 * which the panel also calls directly for its starting choice, so that choice is not logged.
 */
#include "game/garage/CarColorUI.h"

#include "engine/assets/AssetFields.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/logging/LogManager.h"
#include "game/garage/ButtonBinding.h"
#include "game/garage/CarColorSelectionUI.h"
#include "game/core/logging/VelmoraLogConstants.h"

namespace velmora {

void ColorWithImage::Fields(engine::FieldTable<ColorWithImage>& t) {
    t.Add("image", &ColorWithImage::image).Add("color", &ColorWithImage::color);
}

void CarColorUI::Fields(engine::FieldTable<CarColorUI>& t) {
    t.Add("colorThumbnail", &CarColorUI::colorThumbnail)
        .Add("tickImage", &CarColorUI::tickImage)
        .Add("colorList", &CarColorUI::colorList);
}

namespace {

engine::Image* ChildImage(engine::Transform& parent, const char* name) {
    engine::Transform* child = parent.Find(name);
    return child ? child->gameObject()->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

// The interface also caches which graphics each element carries, by id: it is told to look again.
void CarColorUI::ResetInformation() {
    gameObject()->VisitTree(true, [](const engine::GameObject& node) {
        engine::RectTransform::PartsChanged(node);
        return true;
    });
    // Looked up by child name only when the field is not already set.
    if (!colorThumbnail) colorThumbnail = ChildImage(transform(), kThumbnailChild);
    if (!tickImage) tickImage = ChildImage(transform(), kTickChild);
}

void CarColorUI::PrepareForPool() {
    sequence.Kill();
    // Drops the car's sprites, so a pooled button cannot repaint a car it no longer belongs to.
    colorChangerList.clear();
    selectionUI = nullptr;
}

void CarColorUI::RefreshUI(float duration) {
    BindButton(GetComponent<engine::Button>(), this, &CarColorUI::ColorSelectButtonClicked);
    SetColor();
    // The punch works from the current scale, so a button caught in the middle of a pop is first
    // put back to full size.
    transform().SetLocalScale({1, 1, 1});
    sequence.Kill();
    sequence = engine::Tweens::PunchScale(transform(), {0.1f, 0.1f, 0.1f}, 0.5f, 0, 1).SetDelay(duration);
}

// A colour outside the swatch table keeps the thumbnail as it is.
void CarColorUI::SetColor() {
    // The colour type's number is the index into the swatch table, so the order of colorList must
    // match the enum. A negative value would become a huge index and fail the range check.
    size_t index = size_t(carColorInfo.ColorType);
    engine::Image* thumbnail = colorThumbnail.Get();
    if (!thumbnail || index >= colorList.size()) return;
    // A swatch without an image changes only the tint.
    if (colorList[index].image) thumbnail->sprite = colorList[index].image;
    thumbnail->color = colorList[index].color;
}

void CarColorUI::ColorSelectButtonClicked() {
    logDictionary.insert_or_assign("Color", std::string(engine::EnumToName(carColorInfo.ColorType).value_or("")));
    LogManager::LogCustom(std::string(VelmoraLogConstants::EVENT_CAR_COLOR_SELECTED_PREFIX) + std::to_string(carInfo.Id), logDictionary);
    ColorSelected();
}

void CarColorUI::ColorSelected() {
    // The panel clears the other ticks and records this button as the choice; without a panel the
    // car is still painted and the tick still set below.
    if (CarColorSelectionUI* panel = selectionUI.Get()) panel->DeselectAllButtons(*this);
    const ColorInfo& paint = carColorInfo.ColorInfo;
    for (const auto& ref : colorChangerList)
        if (engine::SpriteRenderer* sprite = ref.Get()) sprite->SetColorShift(paint.Hue, paint.Saturation, paint.Brightness);
    SetSelected(true);
}

void CarColorUI::SetSelected(bool isSelected) {
    if (engine::Image* tick = tickImage.Get()) tick->gameObject()->SetActive(isSelected);
}

}  // namespace velmora
