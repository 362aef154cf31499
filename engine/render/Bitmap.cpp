/*
 * Recolours 8-bit RGBA pixels in place and derives a 64-bit key for each recolouring.
 * ApplyColorShift runs the HSV pass first and the tint second, each only if it has an effect.
 * Channels are computed as floats and rounded to the nearest byte by adding 0.5 before the cast.
 */
#include "engine/render/Bitmap.h"

#include <cstring>

namespace engine {

void Bitmap::Fill(Color c) {
    uint8_t px[4] = {uint8_t(Mathf::Clamp01(c.r) * 255 + 0.5f), uint8_t(Mathf::Clamp01(c.g) * 255 + 0.5f),
                     uint8_t(Mathf::Clamp01(c.b) * 255 + 0.5f), uint8_t(Mathf::Clamp01(c.a) * 255 + 0.5f)};
    for (size_t i = 0; i + 4 <= rgba.size(); i += 4) std::memcpy(&rgba[i], px, 4);
}

uint64_t ColorShift::Key() const {
    if (IsIdentity()) return 0;
    // Rounds to steps and keeps 20 bits, so values closer than a step can share a key: saturation
    // 1 becomes 2000.
    auto q = [](float v, float step) { return uint64_t(int64_t(std::lround(v / step)) & 0xFFFFF); };
    // Hues a full turn apart get one key: -30 and 330 both give 330.
    float h = std::fmod(hue, 360.0f);
    if (h < 0) h += 360;
    uint64_t key = ShiftsHsv() ? (q(h, 0.01f) << 40) | (q(saturation, 0.0005f) << 20) | q(brightness, 0.0005f) : 0;
    if (!(tint == Color::white())) {
        auto byte = [](float v) { return uint64_t(Mathf::Clamp01(v) * 255 + 0.5f); };
        key ^= (byte(tint.r) << 24 | byte(tint.g) << 16 | byte(tint.b) << 8 | byte(tint.a)) * 0x9E3779B97F4A7C15ull;
    }
    // The top bit is set so that no recolouring yields 0, the key of the identity.
    return key | (1ull << 63);
}

namespace {
void RgbToHsv(float r, float g, float b, float& h, float& s, float& v) {
    float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0;
    if (d <= 0) h = 0;
    else if (mx == r) h = 60 * std::fmod((g - b) / d, 6.0f);
    else if (mx == g) h = 60 * ((b - r) / d + 2);
    else h = 60 * ((r - g) / d + 4);
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -30, stored as 330.
    if (h < 0) h += 360;
}

void HsvToRgb(float h, float s, float v, float& r, float& g, float& b) {
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
    // Hue 120 with s = v = 1 gives c = 1, x = 0 and sector 2, hence pure green. The % 6 keeps a
    // hue of 360 inside the tables.
    int sector = int(h / 60.0f) % 6;
    float rr[6] = {c, x, 0, 0, x, c}, gg[6] = {x, c, c, x, 0, 0}, bb[6] = {0, 0, x, c, c, x};
    r = rr[sector] + m;
    g = gg[sector] + m;
    b = bb[sector] + m;
}

void ShiftHsv(Bitmap& image, const ColorShift& shift) {
    float dh = std::fmod(shift.hue, 360.0f);
    for (size_t i = 0; i + 4 <= image.rgba.size(); i += 4) {
        uint8_t* p = &image.rgba[i];
        if (p[3] == 0) continue;
        float h, s, v;
        RgbToHsv(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, h, s, v);
        // dh lies between -360 and 360, so adding 360 keeps the sum from going negative before
        // fmod.
        h = std::fmod(h + dh + 360.0f, 360.0f);
        s = Mathf::Clamp01(s * shift.saturation);
        v = Mathf::Clamp01(v * shift.brightness);
        float r, g, b;
        HsvToRgb(h, s, v, r, g, b);
        p[0] = uint8_t(Mathf::Clamp01(r) * 255 + 0.5f);
        p[1] = uint8_t(Mathf::Clamp01(g) * 255 + 0.5f);
        p[2] = uint8_t(Mathf::Clamp01(b) * 255 + 0.5f);
    }
}

void Tint(Bitmap& image, Color tint) {
    const float k[4] = {Mathf::Clamp01(tint.r), Mathf::Clamp01(tint.g), Mathf::Clamp01(tint.b), Mathf::Clamp01(tint.a)};
    for (size_t i = 0; i + 4 <= image.rgba.size(); i += 4)
        for (size_t c = 0; c < 4; ++c) image.rgba[i + c] = uint8_t(float(image.rgba[i + c]) * k[c] + 0.5f);
}

}  // namespace

void ApplyColorShift(Bitmap& image, const ColorShift& shift) {
    if (shift.IsIdentity()) return;
    if (shift.ShiftsHsv()) ShiftHsv(image, shift);
    if (!(shift.tint == Color::white())) Tint(image, shift.tint);
}

}  // namespace engine
