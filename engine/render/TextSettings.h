#pragma once
// How a piece of text is laid out in its box.
#include "engine/core/Math.h"

namespace engine {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

struct TextSettings {
    float fontSize = 24;         // height of a line's em square, in the units of the box
    Color color = Color::white();
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;            // break lines at spaces to fit the box width
    float lineSpacing = 1;       // factor on the font's line height
};

}  // namespace engine
