#pragma once
// Pixels in memory: 8-bit RGBA, straight alpha, rows top to bottom.
#include "engine/core/Math.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

template <class T> class FieldTable;

struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), rgba(size_t(w) * size_t(h) * 4, 0) {}
    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t* At(int x, int y) { return rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4; }
    const uint8_t* At(int x, int y) const { return rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4; }
    Color PixelColor(int x, int y) const {
        const uint8_t* p = At(x, y);
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
    void Fill(Color c);
};

// The hue/saturation/brightness recolouring of car paint: hue shifts by degrees, saturation and brightness
// multiply (1 keeps them); then a tint multiplies every pixel (a large picture tinted for good, such as a
// sky, is then a plain copy each frame). Applied to pixels when a texture is made, never per frame.
struct ColorShift {
    bool enabled = false;  // the hue, saturation and brightness apply
    float hue = 0;         // degrees, added to each pixel's hue
    float saturation = 1;  // factor on each pixel's saturation
    float brightness = 1;  // factor on each pixel's value
    Color tint = Color::white();
    bool operator==(const ColorShift&) const = default;
    bool ShiftsHsv() const { return enabled && !(std::fmod(hue, 360.0f) == 0 && saturation == 1 && brightness == 1); }
    bool IsIdentity() const { return !ShiftsHsv() && tint == Color::white(); }
    uint64_t Key() const;  // 0 for the identity; equal paints give equal keys
    static void Fields(FieldTable<ColorShift>& t);
};

void ApplyColorShift(Bitmap& image, const ColorShift& shift);

}  // namespace engine
