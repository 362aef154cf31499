#pragma once
// Decoding and writing image files. The SDL back end installs the real codec; render code only sees this.
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

namespace engine {

class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    virtual bool DecodeBitmap(std::span<const uint8_t> bytes, Bitmap& out) = 0;  // PNG and friends
    // Rasterises SVG text to fit within `width` x `height` pixels, keeping its aspect ratio; a 0 leaves
    // that side free (both 0: its own size).
    virtual bool RasterizeSvg(std::string_view svg, int width, int height, Bitmap& out) = 0;
    virtual bool WritePng(const Bitmap& image, const std::filesystem::path& file) = 0;

    static void Install(std::shared_ptr<ImageCodec> codec);
    static ImageCodec* Current();  // null until a back end installs one
};

// Every picture decodes to a small blank square: for runs that need sizes, not pixels (tests, benchmarks).
class BlankImageCodec : public ImageCodec {
public:
    bool DecodeBitmap(std::span<const uint8_t>, Bitmap& out) override { return Blank(out); }
    bool RasterizeSvg(std::string_view, int, int, Bitmap& out) override { return Blank(out); }
    bool WritePng(const Bitmap&, const std::filesystem::path&) override { return false; }

private:
    static bool Blank(Bitmap& out) {
        out = Bitmap(8, 8);
        return true;
    }
};

}  // namespace engine
