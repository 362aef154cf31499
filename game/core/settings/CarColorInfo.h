#pragma once
// A paint option of a car: a swatch name and the hue-shift values the car's sprites take.
#include "engine/json/FieldTable.h"

#include <utility>

namespace velmora {

enum class ColorType : int {
    White = 0, Black = 1, Red = 2, Blue = 3, Green = 4, Yellow = 5,
    Orange = 6, Pink = 7, Purple = 8, Brown = 9, Turquoise = 10, KhakiGreen = 11
};

// Hue shift, saturation and brightness of the recolouring effect.
struct ColorInfo {
    float Hue = 0;
    float Saturation = 0;
    float Brightness = 0;

    static void Fields(engine::FieldTable<ColorInfo>& t) {
        t.Add("Hue", &ColorInfo::Hue).Add("Saturation", &ColorInfo::Saturation).Add("Brightness", &ColorInfo::Brightness);
    }
};

struct CarColorInfo {
    velmora::ColorType ColorType = velmora::ColorType::White;
    velmora::ColorInfo ColorInfo;

    static void Fields(engine::FieldTable<CarColorInfo>& t) {
        t.Add("ColorType", &CarColorInfo::ColorType).Add("ColorInfo", &CarColorInfo::ColorInfo);
    }
};

}  // namespace velmora

template <> struct engine::EnumNames<velmora::ColorType> {
    using C = velmora::ColorType;
    static constexpr std::pair<C, const char*> entries[] = {
        {C::White, "White"},   {C::Black, "Black"},   {C::Red, "Red"},       {C::Blue, "Blue"},
        {C::Green, "Green"},   {C::Yellow, "Yellow"}, {C::Orange, "Orange"}, {C::Pink, "Pink"},
        {C::Purple, "Purple"}, {C::Brown, "Brown"},   {C::Turquoise, "Turquoise"}, {C::KhakiGreen, "KhakiGreen"}};
};
