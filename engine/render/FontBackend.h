#pragma once
// Opening a font file at a pixel size and rasterising glyphs. The SDL back end installs the real one.
#include "engine/render/Bitmap.h"

#include <filesystem>
#include <memory>

namespace engine {

struct FontMetrics {
    int ascent = 0;      // pixels above the baseline
    int descent = 0;     // pixels below it (positive)
    int lineHeight = 0;  // baseline to baseline
};

struct GlyphBitmap {
    Bitmap image;         // white, coverage in alpha; its top-left sits at the pen position on the line's top
    float advance = 0;   // pixels to the next pen position
};

class FontFace {
public:
    virtual ~FontFace() = default;
    virtual FontMetrics Metrics() const = 0;
    virtual bool HasGlyph(char32_t codepoint) const = 0;
    virtual bool Render(char32_t codepoint, GlyphBitmap& out) = 0;
    virtual int Kerning(char32_t previous, char32_t next) const = 0;
};

class FontBackend {
public:
    virtual ~FontBackend() = default;
    virtual std::unique_ptr<FontFace> Open(const std::filesystem::path& file, int pixelSize) = 0;  // null: logged

    static void Install(std::shared_ptr<FontBackend> backend);
    static FontBackend* Current();  // null until a back end installs one
};

}  // namespace engine
