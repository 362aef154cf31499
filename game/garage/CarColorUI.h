#pragma once
// One paint button: the colour's swatch, a tick when chosen, and a press that paints the displayed car.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/pool/IPoolable.h"
#include "engine/tween/Tween.h"
#include "game/core/logging/LogValue.h"
#include "game/core/settings/CarInfo.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class SpriteRenderer;
class Sprite;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class CarColorSelectionUI;

// The swatch of one palette colour.
struct ColorWithImage {
    std::shared_ptr<engine::Sprite> image;
    engine::Color color = engine::Color::white();
    static void Fields(engine::FieldTable<ColorWithImage>& t);
};

class CarColorUI : public engine::Component, public engine::IPoolable {
public:
    static constexpr const char* kThumbnailChild = "Swatch";
    static constexpr const char* kTickChild = "Tick";

    engine::Ref<engine::Image> colorThumbnail;
    engine::Ref<engine::Image> tickImage;
    std::vector<ColorWithImage> colorList;  // by ColorType
    CarInfo carInfo;
    CarColorInfo carColorInfo;
    std::vector<engine::Ref<engine::SpriteRenderer>> colorChangerList;
    engine::Ref<CarColorSelectionUI> selectionUI;
    engine::Tween sequence;
    LogParameters logDictionary;

    static void Fields(engine::FieldTable<CarColorUI>& t);

    // A pooled button comes back with new ids throughout: its references to its own parts are found again.
    void ResetInformation() override;
    void PrepareForPool() override;

    void RefreshUI(float duration);
    void SetColor();
    void ColorSelectButtonClicked();
    void ColorSelected();
    void SetSelected(bool isSelected);
};

}  // namespace velmora
