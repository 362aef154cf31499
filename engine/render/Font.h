#pragma once
// A TrueType font: glyphs are rasterised once per pixel size into an atlas texture and laid out from UTF-8.
// The system's DejaVu fonts are the default; without a font back end (pure logic tests) layout still
// measures with fixed advances and nothing is drawn.
#include "engine/assets/Resources.h"
#include "engine/render/FontBackend.h"
#include "engine/render/TextSettings.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct PlacedGlyph {
    Rect rect;  // pixels, y down from the box's top-left corner
    Rect uv;    // in the atlas
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::shared_ptr<Texture> atlas;  // null without a back end
    Vector2 size;                    // of the laid-out lines, pixels
    int lineCount = 0;
};

class Font : public Asset {
public:
    static std::span<const std::string_view> Extensions();  // ".ttf", ".otf"
    static std::shared_ptr<Font> LoadFile(const std::filesystem::path& file);
    // DejaVu Sans (bold: DejaVu Sans Bold) from the system. Missing: logs which package to install, answers null.
    static std::shared_ptr<Font> Default(bool bold = false);
    static std::optional<std::filesystem::path> FindSystemFont(std::string_view fileName);

    ~Font() override;
    const std::filesystem::path& file() const { return file_; }

    // Lays out text at a pixel size in a box of `box` pixels (x: wrap width when settings.wrap).
    TextLayout Layout(std::string_view utf8, int pixelSize, const TextSettings& settings, Vector2 box);
    Vector2 Measure(std::string_view utf8, int pixelSize, float wrapWidth = 0);  // 0: no wrapping
    int LineHeight(int pixelSize);

    struct Glyph {
        Rect atlasRect;  // pixels in the atlas
        float advance = 0;
    };
    struct Face;

private:
    Face& FaceFor(int pixelSize);
    const Glyph& GlyphFor(Face& face, char32_t codepoint);

    std::filesystem::path file_;
    std::map<int, std::unique_ptr<Face>> faces;
};

std::u32string DecodeUtf8(std::string_view text);  // malformed bytes become U+FFFD

}  // namespace engine
