#pragma once
// A picture (or a plain colour without a sprite) stretched over the element's rectangle; as a filled
// image it shows the part given by its fill amount, for gauges and progress bars.
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"

#include <memory>

namespace engine {

class Sprite;

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;  // none: the rectangle in `color`
    ImageType type = ImageType::Simple;  // "imageType" in documents
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;      // see FillShape
    float fillAmount = 1;    // 0..1, Filled only
    bool fillClockwise = true;

    std::vector<UiVertex> Triangles(const GraphicPlacement& at) const;
    void Draw(UiDrawList& list, const GraphicPlacement& at) const override;
    static void Fields(FieldTable<Image>& t);
};

}  // namespace engine
