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
    // Rasterises SVG text `width` pixels wide (0: its own size), keeping its aspect ratio.
    virtual bool RasterizeSvg(std::string_view svg, int width, Bitmap& out) = 0;
    virtual bool WritePng(const Bitmap& image, const std::filesystem::path& file) = 0;

    static void Install(std::shared_ptr<ImageCodec> codec);
    static ImageCodec* Current();  // null until a back end installs one
};

}  // namespace engine
