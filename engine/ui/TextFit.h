#pragma once
// Measuring a text run with the font it is drawn with, and the largest size at which it fits its box.
#include "engine/ui/UiDrawList.h"

#include <memory>

namespace engine {

class Font;

// The run's font, else the default one (bold for the bold styles); null where there are no fonts.
std::shared_ptr<Font> FontForRun(const UiTextRun& run);
// The laid-out lines in screen pixels, broken at the box's width when the run wraps; zero without a font.
Vector2 MeasureRun(const UiTextRun& run);
// No line wider than the box and no more lines than its height holds.
bool RunFits(const UiTextRun& run);
// The run's own pixel size when it fits, else the largest whole size down to `minPixelSize` that does
// (`minPixelSize` when none does).
float FitPixelSize(const UiTextRun& run, float minPixelSize);

}  // namespace engine
