/*
 * Turns a text element's settings into a run in screen pixels and queues it on the draw list. Draw
 * first skips what would not show, then Run scales the font size by the placement and, with best
 * fit on, asks FittedPixelSize for the size to use. The fitted size stays in fitMemo, which is
 * mutable because drawing is const.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextFit.h"
#include "engine/json/FieldTable.h"

#include <cmath>

namespace engine {

UiTextRun Text::Run(const GraphicPlacement& at) const {
    UiTextRun run;
    run.text = text;
    run.font = font;
    run.style = fontStyle;
    // Turned text is laid out upright in its bounds: the interface only scales its labels.
    run.pixelSize = float(fontSize) * std::hypot(at.toWorld.b, at.toWorld.d);
    run.color = DrawColor(at.alpha);
    run.alignment = alignment;
    run.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    run.clipToRect = verticalOverflow == VerticalWrapMode::Truncate;
    run.lineSpacing = lineSpacing;
    run.rect = RectTransform::BoundsOf(rectTransform().rect(), at.toWorld);
    // Comes last: fitting reads the text, font, wrapping, spacing, rectangle and full pixel size
    // set above.
    if (resizeTextForBestFit) run.pixelSize = FittedPixelSize(run);
    return run;
}

// Colour, alignment and the rectangle's position are left out, since measuring uses none of them.
bool Text::FitMemo::Matches(const UiTextRun& run) const {
    return text == run.text && font == run.font && style == run.style && wrap == run.wrap &&
           box == Vector2{run.rect.width, run.rect.height} && pixelSize == run.pixelSize && lineSpacing == run.lineSpacing;
}

float Text::FittedPixelSize(const UiTextRun& run) const {
    if (fitMemo.Matches(run)) return fitMemo.fitted;
    // The minimum is in canvas units: size 14 drawn at 28 pixels gives 2, so a minimum of 10
    // becomes 20 pixels.
    float unitsToPixels = fontSize > 0 ? run.pixelSize / float(fontSize) : 1;
    fitMemo = {run.text, run.font, run.style, run.wrap, {run.rect.width, run.rect.height}, run.pixelSize, run.lineSpacing,
               FitPixelSize(run, float(resizeTextMinSize) * unitsToPixels)};
    return fitMemo.fitted;
}

void Text::Draw(UiDrawList& list, const GraphicPlacement& at) const {
    if (text.empty() || DrawColor(at.alpha).a <= 0) return;
    UiTextRun run = Run(at);
    if (run.pixelSize < 0.5f) return;
    list.AddText(std::move(run));
}

void Text::Fields(FieldTable<Text>& t) {
    t.Inherit<Graphic>()
        .Add("text", &Text::text)
        .Add("font", &Text::font)
        .Add("fontStyle", &Text::fontStyle)
        .Add("fontSize", &Text::fontSize)
        .Add("alignment", &Text::alignment)
        .Add("horizontalOverflow", &Text::horizontalOverflow)
        .Add("verticalOverflow", &Text::verticalOverflow)
        .Add("lineSpacing", &Text::lineSpacing)
        .Add("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Add("resizeTextMinSize", &Text::resizeTextMinSize);
}

}  // namespace engine
