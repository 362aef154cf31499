#pragma once
// An image a renderer draws with: a vector drawing (SVG, rasterised again at the scale the screen needs),
// a bitmap (PNG), or pixels made in memory (glyph atlases, generated art).
#include "engine/assets/Resources.h"
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Texture : public Asset {
public:
    enum class Kind { Pixels, Svg };

    static std::span<const std::string_view> Extensions();  // ".svg", ".png"
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file);
    static std::shared_ptr<Texture> FromImage(Bitmap image);
    static std::shared_ptr<Texture> FromSvg(std::string svgText, const std::string& source = "svg");

    Kind kind() const { return kind_; }
    int width() const { return width_; }    // natural size in pixels
    int height() const { return height_; }
    uint64_t uid() const { return uid_; }   // never reused, unlike addresses
    uint32_t version() const { return version_; }
    const std::string& svgText() const { return svg; }
    bool opaque() const { return opaque_; }  // every pixel fully covered (at the natural size)

    // Raster levels: level k draws at 2^(k/2) times the natural size. Bitmaps have only level 0.
    int LevelFor(float scale) const;
    static float ScaleOf(int level);
    // The pixels at a level (rasterised now for SVG; a copy for bitmaps). Empty on failure (logged).
    Bitmap PixelsAt(int level) const;

    // In-memory images only: change pixels in place, then mark the change so the next draw re-uploads.
    Bitmap& pixels() { return image; }
    void MarkChanged();

private:
    Texture();
    static std::shared_ptr<Texture> Made(Kind kind, const Bitmap& pixels);
    Kind kind_ = Kind::Pixels;
    int width_ = 0, height_ = 0;
    uint64_t uid_;
    uint32_t version_ = 0;
    bool opaque_ = false;
    Bitmap image;       // Pixels: the pixels; Svg: empty
    std::string svg;   // Svg: the document
};

}  // namespace engine
