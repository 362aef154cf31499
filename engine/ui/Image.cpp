/*
 * Chooses a polygon in the unit square, whole or partly filled, and hands its triangles to the
 * draw list with the sprite; the fill fields matter just for the Filled type.
 */
#include "engine/ui/Image.h"

#include "engine/assets/AssetFields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<UiVertex> Image::Triangles(const GraphicPlacement& at) const {
    std::vector<Vector2> polygon = type == ImageType::Filled
                                       ? FillPolygon({fillMethod, fillOrigin, fillAmount, fillClockwise})
                                       : UnitSquare();
    return FanTriangles(polygon, rectTransform().rect(), at.toWorld, DrawColor(at.alpha));
}

void Image::Draw(UiDrawList& list, const GraphicPlacement& at) const {
    // A fully transparent image adds no triangles, yet it can still take hits, because hit tests
    // do not look at alpha.
    if (DrawColor(at.alpha).a <= 0) return;
    list.AddTriangles(sprite, Triangles(at));
}

void Image::Fields(FieldTable<Image>& t) {
    t.Inherit<Graphic>()
        .Add("sprite", &Image::sprite)
        .Add("imageType", &Image::type)  // "type" names the component in documents
        .Add("fillMethod", &Image::fillMethod)
        .Add("fillOrigin", &Image::fillOrigin)
        .Add("fillAmount", &Image::fillAmount)
        .Add("fillClockwise", &Image::fillClockwise);
}

}  // namespace engine
