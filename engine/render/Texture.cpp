#include "engine/render/Texture.h"

#include "engine/render/ImageCodec.h"
#include "engine/render/SvgSize.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

namespace engine {
namespace {
constexpr int MaxTextureSize = 4096;

std::atomic<uint64_t> nextUid{1};

bool AllOpaque(const Bitmap& image) {
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return false;
    return !image.empty();
}

// A drawing rasterised at a scale that does not divide its size evenly ends in a partly covered row or
// column; an opaque drawing keeps its last full one there, so it stays opaque (and cheap to draw).
void CloseFractionalEdges(Bitmap& image) {
    if (image.width < 2 || image.height < 2) return;
    int w = image.width, h = image.height;
    if (image.At(w - 1, h / 2)[3] != 255)
        for (int y = 0; y < h; ++y) std::memcpy(image.At(w - 1, y), image.At(w - 2, y), 4);
    if (image.At(w / 2, h - 1)[3] != 255) std::memcpy(image.At(0, h - 1), image.At(0, h - 2), size_t(w) * 4);
}

// A drawing declaring more pixels than a texture holds (30000 x 30000 asked SDL2_image for 3.5 GB) is
// rasterised to fit the largest texture instead; one that fits at its own size. One that declares no size
// at all would take the size of its shapes, which could be anything: it is refused.
std::optional<int> SvgRasterLimit(std::string_view svg, const std::string& source) {
    const std::optional<SvgSize> size = DeclaredSvgSize(svg);
    if (!size) {
        Log::Error("The SVG drawing {} declares no size (width and height, or a viewBox)", source);
        return std::nullopt;
    }
    if (std::max(size->width, size->height) <= MaxTextureSize) return 0;
    Log::Warning("The SVG drawing {} declares {} x {} pixels; it is drawn at most {} pixels", source, size->width,
                 size->height, MaxTextureSize);
    return MaxTextureSize;
}

bool ReadBytes(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}
}  // namespace

Texture::Texture() : uid_(nextUid++) {}

std::span<const std::string_view> Texture::Extensions() {
    static constexpr std::array<std::string_view, 2> exts{".svg", ".png"};
    return exts;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file) {
    std::string bytes;
    if (!ReadBytes(file, bytes)) {
        Log::Error("Cannot read image {}", file.string());
        return nullptr;
    }
    if (file.extension() == ".svg") return FromSvg(std::move(bytes), file.string());
    ImageCodec* codec = ImageCodec::Current();
    Bitmap image;
    if (!codec) {
        Log::Error("No image decoder to load {}", file.string());
        return nullptr;
    }
    if (!codec->DecodeBitmap({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, image)) {
        Log::Error("Cannot decode image {}", file.string());
        return nullptr;
    }
    return FromImage(std::move(image));
}

// A texture of that kind sized and judged by `pixels`; the caller keeps what it needs of them.
std::shared_ptr<Texture> Texture::Made(Kind kind, const Bitmap& pixels) {
    std::shared_ptr<Texture> t(new Texture());
    t->kind_ = kind;
    t->width_ = pixels.width;
    t->height_ = pixels.height;
    t->opaque_ = AllOpaque(pixels);
    return t;
}

std::shared_ptr<Texture> Texture::FromImage(Bitmap image) {
    std::shared_ptr<Texture> t = Made(Kind::Pixels, image);
    t->image = std::move(image);
    return t;
}

std::shared_ptr<Texture> Texture::FromSvg(std::string svgText, const std::string& source) {
    ImageCodec* codec = ImageCodec::Current();
    if (!codec) {
        Log::Error("No image decoder to load {}", source);
        return nullptr;
    }
    if (svgText.empty()) {
        Log::Error("The SVG drawing {} is empty", source);
        return nullptr;
    }
    Bitmap natural;
    const std::optional<int> limit = SvgRasterLimit(svgText, source);
    if (!limit) return nullptr;
    if (!codec->RasterizeSvg(svgText, *limit, *limit, natural) || natural.empty()) {
        Log::Error("Cannot read the SVG drawing {}", source);
        return nullptr;
    }
    std::shared_ptr<Texture> t = Made(Kind::Svg, natural);
    t->svg = std::move(svgText);
    return t;
}

float Texture::ScaleOf(int level) { return std::exp2(float(level) * 0.5f); }

int Texture::LevelFor(float scale) const {
    if (kind_ != Kind::Svg || !(scale > 0)) return 0;
    int level = int(std::lround(2.0f * std::log2(scale)));
    int largest = std::max(width_, height_);
    while (level > -16 && float(largest) * ScaleOf(level) > float(MaxTextureSize)) --level;
    return std::max(level, -16);
}

Bitmap Texture::PixelsAt(int level) const {
    if (kind_ == Kind::Pixels) return image;
    Bitmap out;
    ImageCodec* codec = ImageCodec::Current();
    int w = std::max(1, int(std::lround(float(width_) * ScaleOf(level))));
    // The height bound is loose (a pixel over, within the largest texture), so it only bites on a drawing
    // whose shape was capped at load.
    int h = std::min(int(std::ceil(float(height_) * ScaleOf(level))) + 1, MaxTextureSize);
    if (!codec || !codec->RasterizeSvg(svg, w, h, out)) {
        Log::Error("Cannot rasterise the drawing {} at {} pixels", path, w);
        return {};
    }
    if (opaque_) CloseFractionalEdges(out);
    return out;
}

void Texture::MarkChanged() {
    width_ = image.width;
    height_ = image.height;
    ++version_;
}

}  // namespace engine
