#pragma once
// A run of UTF-8 text laid out in the element's rectangle. The toolkit hands the renderer the rectangle
// and the settings; the renderer's fonts shape, wrap and draw the glyphs. With best fit on, a text too
// long for its rectangle is drawn smaller, down to its minimum size, so it fits in every language.
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawList.h"

#include <string>

namespace engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
template <> struct EnumNames<HorizontalWrapMode> {
    static constexpr std::pair<HorizontalWrapMode, const char*> entries[] = {{HorizontalWrapMode::Wrap, "Wrap"},
                                                                             {HorizontalWrapMode::Overflow, "Overflow"}};
};
template <> struct EnumNames<VerticalWrapMode> {
    static constexpr std::pair<VerticalWrapMode, const char*> entries[] = {{VerticalWrapMode::Truncate, "Truncate"},
                                                                           {VerticalWrapMode::Overflow, "Overflow"}};
};

class Text : public Graphic {
public:
    Text() { color = Color{0.196f, 0.196f, 0.196f, 1}; }

    std::string text;
    std::string font;  // empty: the default font
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 14;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;  // canvas units, best fit only

    UiTextRun Run(const GraphicPlacement& at) const;  // what Draw hands over, in screen pixels
    void Draw(UiDrawList& list, const GraphicPlacement& at) const override;
    static void Fields(FieldTable<Text>& t);

private:
    // The last fitted run: measured again only when what it is laid out with changes.
    struct FitMemo {
        std::string text, font;
        FontStyle style = FontStyle::Normal;
        bool wrap = true;
        Vector2 box;
        float pixelSize = 0, lineSpacing = 1, fitted = 0;
        bool Matches(const UiTextRun& run) const;
    };
    float FittedPixelSize(const UiTextRun& run) const;
    mutable FitMemo fitMemo;
};

}  // namespace engine
