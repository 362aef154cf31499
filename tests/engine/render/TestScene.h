#pragma once
// The small scene the render and window tests draw and check: sprites (SVG and PNG, sorting order, a
// painted one), a tiled line, a mesh with repeating texture coordinates and a line of text, seen by a
// camera at 100 pixels per world unit on a 320x240 frame.
#include "engine/render/Bitmap.h"

#include <filesystem>

namespace velmora_test {

void BuildTestScene(const std::filesystem::path& dataDir);
void ExpectTestScene(const engine::Bitmap& frame);  // GoogleTest expectations on a drawn frame

struct Rgb {
    int r, g, b;
};
Rgb At(const engine::Bitmap& image, int x, int y);
void ExpectColor(const engine::Bitmap& image, int x, int y, Rgb want, const char* what);
inline int PX(float x) { return int(160 + x * 100); }  // world -> frame pixel
inline int PY(float y) { return int(120 - y * 100); }

}  // namespace velmora_test
