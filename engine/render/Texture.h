#pragma once
// An image a renderer draws with: a vector drawing (SVG, rasterised only at the sizes the screen needs; its
// natural size is the one it declares), a bitmap (PNG), or pixels made in memory (glyph atlases, generated art).
#include "engine/assets/Resources.h"
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Texture : public Asset {
public:
    enum class Kind { Pixels, Svg };
    static constexpr int MaxTextureSize = 4096;  // pixels on a side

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

    // Raster levels: level k draws at 2^(k/2) times the natural size. Bitmaps have only level 0.
    int LevelFor(float scale) const;
    static float ScaleOf(int level);
    // The pixels at a level (rasterised now for SVG; a copy for bitmaps). Empty on failure (logged).
    Bitmap PixelsAt(int level) const;
    // An SVG drawing rasterised `width` pixels wide, its height in proportion. Empty on failure (logged).
    Bitmap PixelsAtWidth(int width) const;
    const Bitmap& image() const { return pixels_; }  // in-memory images and bitmaps; empty for SVG

    // In-memory images only: change pixels in place, then mark the change so the next draw re-uploads.
    Bitmap& pixels() { return pixels_; }
    void MarkChanged();

private:
    Texture();
    Kind kind_ = Kind::Pixels;
    int width_ = 0, height_ = 0;
    uint64_t uid_;
    uint32_t version_ = 0;
    Bitmap pixels_;    // Pixels: the pixels; Svg: empty
    std::string svg;   // Svg: the document
};

}  // namespace engine
