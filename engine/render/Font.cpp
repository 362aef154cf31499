/*
 * Lays out text as positioned quads over a glyph atlas. FaceFor opens one Face per pixel size on
 * first use, GlyphFor renders a missing glyph into that face's atlas and caches it, and Layout
 * decodes the UTF-8, breaks lines and emits quads with texture coordinates. Without a back end,
 * glyphs get estimated widths and Layout returns sizes but no quads. A full atlas is emptied and
 * refilled, so Layout places the text's glyphs before it reads their rectangles.
 */
#include "engine/render/Font.h"

#include <array>
#include <cmath>
#include <cstring>

namespace engine {
namespace {
constexpr int AtlasWidth = 1024;
constexpr int AtlasMaxHeight = 2048;
}  // namespace

struct Font::Face {
    std::unique_ptr<FontFace> face;  // null without a back end: measure only
    FontMetrics metrics;
    int pixelSize = 0;
    // Emptied together with the atlas, so a reference from GlyphFor is good only until a later
    // call adds a glyph that resets it.
    std::unordered_map<char32_t, Glyph> glyphs;
    std::shared_ptr<Texture> atlas;
    // Next free spot: glyphs fill a shelf from left to right, and shelfHeight is the tallest one
    // on it so far.
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    bool reset = false;  // the atlas was emptied while laying out
};

Font::~Font() = default;

std::span<const std::string_view> Font::Extensions() {
    static constexpr std::array<std::string_view, 2> exts{".ttf", ".otf"};
    return exts;
}

// Only checks that the file exists; the back end opens it when FaceFor first needs a size.
std::shared_ptr<Font> Font::LoadFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log::Error("Font file {} does not exist", file.string());
        return nullptr;
    }
    auto font = std::make_shared<Font>();
    font->file_ = file;
    return font;
}

std::optional<std::filesystem::path> Font::FindSystemFont(std::string_view fileName) {
    static const char* const dirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                       "/usr/share/fonts/TTF", "/usr/local/share/fonts", "/usr/share/fonts"};
    std::error_code ec;
    for (const char* dir : dirs) {
        auto candidate = std::filesystem::path(dir) / fileName;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->path().filename() == fileName) return it->path();
    return std::nullopt;
}

std::shared_ptr<Font> Font::Default(bool bold) {
    static std::shared_ptr<Font> cached[2];
    static bool reported[2] = {false, false};
    auto& slot = cached[bold ? 1 : 0];
    if (slot) return slot;
    const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    // A failed search is not cached, so a font installed later is found on the next call; only the
    // log message is limited to once per weight.
    if (auto file = FindSystemFont(name)) return slot = LoadFile(*file);
    if (!reported[bold ? 1 : 0]) {
        reported[bold ? 1 : 0] = true;
        Log::Error("Font {} not found under /usr/share/fonts: install the package fonts-dejavu-core", name);
    }
    return nullptr;
}

Font::Face& Font::FaceFor(int pixelSize) {
    auto& slot = faces[pixelSize];
    if (slot) return *slot;
    slot = std::make_unique<Face>();
    slot->pixelSize = pixelSize;
    if (FontBackend* backend = FontBackend::Current()) slot->face = backend->Open(file_, pixelSize);
    if (slot->face) {
        slot->metrics = slot->face->Metrics();
        slot->atlas = Texture::FromImage(Bitmap(AtlasWidth, 256));
    } else {
        // Without a face the metrics are fixed shares of the size: 20 gives 16, 4 and 24.
        slot->metrics = {int(std::lround(pixelSize * 0.8f)), int(std::lround(pixelSize * 0.2f)),
                         int(std::lround(pixelSize * 1.2f))};
    }
    return *slot;
}

const Font::Glyph& Font::GlyphFor(Face& face, char32_t cp) {
    if (auto it = face.glyphs.find(cp); it != face.glyphs.end()) return it->second;
    Glyph glyph;
    GlyphBitmap bitmap;
    if (!face.face) glyph.advance = float(face.pixelSize) * 0.5f;
    else if (face.face->Render(face.face->HasGlyph(cp) ? cp : char32_t(0xFFFD), bitmap)) {
        glyph.advance = bitmap.advance;
        const Bitmap& img = bitmap.image;
        Bitmap& atlas = face.atlas->pixels();
        // Each glyph keeps a one-pixel gap. At shelfX 1010 a glyph 20 pixels wide needs 1031 >
        // 1024, so it starts a new shelf below the tallest glyph of the old one.
        if (face.shelfX + img.width + 1 > atlas.width) {
            face.shelfX = 0;
            face.shelfY += face.shelfHeight + 1;
            face.shelfHeight = 0;
        }
        if (face.shelfY + img.height + 1 > atlas.height) {
            if (atlas.height * 2 <= AtlasMaxHeight) {
                // Doubling only the height keeps each row's offset, so the pixels and rectangles
                // already placed stay valid: 256 grows to 512, 1024, then 2048.
                atlas.height *= 2;
                atlas.rgba.resize(size_t(atlas.width) * size_t(atlas.height) * 4, 0);
            } else {  // full: start again; the layout in progress is redone
                atlas.Fill(Color::clear());
                face.glyphs.clear();
                face.shelfX = face.shelfY = face.shelfHeight = 0;
                face.reset = true;
            }
        }
        for (int y = 0; y < img.height && face.shelfY + y < atlas.height; ++y)
            std::memcpy(atlas.At(face.shelfX, face.shelfY + y), img.At(0, y),
                        size_t(std::min(img.width, atlas.width - face.shelfX)) * 4);
        glyph.atlasRect = {float(face.shelfX), float(face.shelfY), float(img.width), float(img.height)};
        face.shelfX += img.width + 1;
        face.shelfHeight = std::max(face.shelfHeight, img.height);
        face.atlas->MarkChanged();
    }
    return face.glyphs[cp] = glyph;
}

namespace {
struct LineSpan {
    size_t begin, end;
    float width;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Greedy breaking at spaces and newlines; a word longer than the width stays whole on its own line.
template <class Advance> std::vector<LineSpan> BreakLines(const std::u32string& text, Advance&& advance, float wrapWidth) {
    std::vector<LineSpan> lines;
    size_t start = 0;
    while (start <= text.size()) {
        float width = 0, widthAtBreak = 0;
        size_t i = start, lastBreak = std::u32string::npos;
        for (; i < text.size() && text[i] != U'\n'; ++i) {
            float a = advance(i);
            // The width before the space is remembered, so a line cut here is measured without it.
            if (IsSpace(text[i])) lastBreak = i, widthAtBreak = width;
            // With 10 per character and a wrap width of 40, "aa bb" reaches 50 at the last b and
            // goes back to the space: spans 0-2 and 3-5, each 20 wide. Spaces do not trigger a
            // break themselves.
            if (wrapWidth > 0 && width + a > wrapWidth && lastBreak != std::u32string::npos && !IsSpace(text[i])) {
                i = lastBreak;
                width = widthAtBreak;
                break;
            }
            width += a;
        }
        lines.push_back({start, i, width});
        if (i >= text.size()) break;
        // Skips the space or newline that ended the line. A trailing newline leaves start equal to
        // the size, which adds one empty last line; empty text also gives one line.
        start = i + 1;
    }
    return lines;
}
}  // namespace

TextLayout Font::Layout(std::string_view utf8, int pixelSize, const TextSettings& settings, Vector2 box) {
    TextLayout out;
    Face& face = FaceFor(std::max(1, pixelSize));
    std::u32string text = DecodeUtf8(utf8);
    auto advance = [&](size_t i) {
        float a = GlyphFor(face, text[i]).advance;
        if (i + 1 < text.size() && face.face) a += float(face.face->Kerning(text[i], text[i + 1]));
        return a;
    };
    // Puts the glyphs in the atlas before anything is positioned, as growth changes the texture
    // height and a reset discards rectangles. After a reset a second pass restores the glyphs lost
    // from the start of this text.
    for (int attempt = 0; attempt < 2; ++attempt) {
        face.reset = false;
        for (size_t i = 0; i < text.size(); ++i) GlyphFor(face, text[i]);
        if (!face.reset) break;
    }
    std::vector<LineSpan> lines = BreakLines(text, advance, settings.wrap && box.x > 0 ? box.x : 0);
    float lineHeight = float(face.metrics.lineHeight) * settings.lineSpacing;
    out.lineCount = int(lines.size());
    float maxWidth = 0;
    for (const auto& l : lines) maxWidth = std::max(maxWidth, l.width);
    out.size = {maxWidth, lineHeight * float(lines.size())};
    out.atlas = face.atlas;
    // The number encodes a 3 by 3 grid: a / 3 is the row (top, middle, bottom) and a % 3 the
    // column (left, centre, right), so 5 is middle right.
    int a = int(settings.alignment);
    float top = (a / 3 == 0) ? 0 : (a / 3 == 1) ? (box.y - out.size.y) * 0.5f : box.y - out.size.y;
    if (!out.atlas) return out;
    float aw = float(out.atlas->width()), ah = float(out.atlas->height());
    for (size_t l = 0; l < lines.size(); ++l) {
        float x = (a % 3 == 0) ? 0 : (a % 3 == 1) ? (box.x - lines[l].width) * 0.5f : box.x - lines[l].width;
        x = std::round(x);
        float y = std::round(top + lineHeight * float(l));
        for (size_t i = lines[l].begin; i < lines[l].end; ++i) {
            const Glyph& g = GlyphFor(face, text[i]);
            if (!IsSpace(text[i]) && g.atlasRect.width > 0)
                out.glyphs.push_back({{x, y, g.atlasRect.width, g.atlasRect.height},
                                      {g.atlasRect.x / aw, g.atlasRect.y / ah, g.atlasRect.width / aw, g.atlasRect.height / ah}});
            x += advance(i);
        }
    }
    return out;
}

Vector2 Font::Measure(std::string_view utf8, int pixelSize, float wrapWidth) {
    TextSettings settings;
    settings.wrap = wrapWidth > 0;
    return Layout(utf8, pixelSize, settings, {wrapWidth, 0}).size;
}

int Font::LineHeight(int pixelSize) { return FaceFor(std::max(1, pixelSize)).metrics.lineHeight; }

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto c = uint8_t(s[i]);
        // Counts continuation bytes from the lead byte's high bits; -1 marks a stray continuation
        // byte or an invalid lead.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + size_t(k) >= s.size() || (uint8_t(s[i + size_t(k)]) >> 6) != 2) {
                ok = false;
                break;
            }
            // E2 82 AC runs through 0x02 and 0x82 to 0x20AC, the euro sign.
            cp = (cp << 6) | (uint8_t(s[i + size_t(k)]) & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so a valid character right after a cut sequence is
            // still decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

}  // namespace engine
