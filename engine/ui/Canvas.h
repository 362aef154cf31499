#pragma once
// The root of an interface: a screen-space rectangle laid out in reference units and scaled to the screen.
// With ScaleWithScreenSize the scale follows the screen's ratios to the reference resolution: blended in log
// space between the width ratio (match 0) and the height ratio (match 1), or with Expand the smaller of the
// two, so the whole reference area is always on screen and the spare room goes to the longer side (one
// layout for tall phones, landscape and desktop windows).
// World coordinates under a root canvas are screen pixels, origin at the bottom left, y up.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/json/EnumNames.h"

namespace engine {

template <class T> class FieldTable;
class LayoutInputs;
class RectTransform;

enum class CanvasScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
template <> struct EnumNames<CanvasScaleMode> {
    static constexpr std::pair<CanvasScaleMode, const char*> entries[] = {
        {CanvasScaleMode::ConstantPixelSize, "ConstantPixelSize"},
        {CanvasScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}};
};

enum class CanvasScreenMatch { MatchWidthOrHeight = 0, Expand = 1 };
template <> struct EnumNames<CanvasScreenMatch> {
    static constexpr std::pair<CanvasScreenMatch, const char*> entries[] = {
        {CanvasScreenMatch::MatchWidthOrHeight, "MatchWidthOrHeight"}, {CanvasScreenMatch::Expand, "Expand"}};
};

class Canvas : public Component {
public:
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{800, 600};
    CanvasScreenMatch screenMatchMode = CanvasScreenMatch::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // MatchWidthOrHeight only: 0 follows the width, 1 the height
    float constantScaleFactor = 1;  // ConstantPixelSize only
    int sortingOrder = 0;           // higher draws later and is hit first

    static float ScaleForScreen(Vector2 screen, Vector2 reference, float match);
    static float ExpandScaleForScreen(Vector2 screen, Vector2 reference);

    float scaleFactor() const;   // canvas units to pixels
    Vector2 logicalSize() const;  // the screen in canvas units
    bool isRootCanvas() const;
    RectTransform& rectTransform() const;

    // Puts a root canvas over the screen (its pivot's place in pixels, scaled to pixels).
    void Place();
    void AddLayoutInputs(LayoutInputs& into) const;  // what the layout pass reads of it, the screen included

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Fields(FieldTable<Canvas>& t);
};

}  // namespace engine
