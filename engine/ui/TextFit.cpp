#include "engine/ui/TextFit.h"

#include "engine/render/Font.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kSlack = 0.5f;  // pixels: rounding in the layout is no overflow

int WholePixels(float size) { return std::max(1, int(std::lround(size))); }
}  // namespace

std::shared_ptr<Font> FontForRun(const UiTextRun& run) {
    bool bold = run.style == FontStyle::Bold || run.style == FontStyle::BoldItalic;
    std::shared_ptr<Font> font = run.font.empty() ? nullptr : Resources::Load<Font>(run.font);
    return font ? font : Font::Default(bold);
}

Vector2 MeasureRun(const UiTextRun& run) {
    std::shared_ptr<Font> font = FontForRun(run);
    if (!font || run.text.empty()) return {};
    TextSettings settings;
    settings.wrap = run.wrap;
    settings.lineSpacing = run.lineSpacing;
    return font->Layout(run.text, WholePixels(run.pixelSize), settings, {run.rect.width, run.rect.height}).size;
}

bool RunFits(const UiTextRun& run) {
    Vector2 size = MeasureRun(run);
    return size.x <= run.rect.width + kSlack && size.y <= run.rect.height + kSlack;
}

// Down by the worse overflow ratio until a size fits (a long line lands on its size at once), then up to
// the largest size that fits below the smallest that did not (wrapped lines reflow, so the ratio can
// overshoot). Only the sizes tried get glyphs made.
float FitPixelSize(const UiTextRun& run, float minPixelSize) {
    const float smallest = std::min(run.pixelSize, std::max(1.0f, minPixelSize));
    if (RunFits(run)) return run.pixelSize;
    UiTextRun trial = run;
    auto fitsAt = [&](int size) {
        trial.pixelSize = float(size);
        return RunFits(trial);
    };
    const int lowest = WholePixels(smallest);
    int tooBig = WholePixels(run.pixelSize), fits = 0;
    for (int size = tooBig; !fits && size > lowest;) {
        Vector2 measured = MeasureRun(trial);
        float ratio = std::min(measured.x > 0 ? run.rect.width / measured.x : 1, measured.y > 0 ? run.rect.height / measured.y : 1);
        size = std::clamp(int(std::floor(float(size) * ratio)), lowest, size - 1);
        (fitsAt(size) ? fits : tooBig) = size;
    }
    if (!fits) return smallest;
    if (tooBig - fits > 1 && !fitsAt(fits + 1)) return float(fits);  // the usual landing
    while (tooBig - fits > 1) {
        int middle = (fits + tooBig + 1) / 2;
        (fitsAt(middle) ? fits : tooBig) = middle;
    }
    return float(fits);
}

}  // namespace engine
