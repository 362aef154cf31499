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
#include <tuple>

namespace engine {
namespace {
constexpr int MaxTextureSize = Texture::MaxTextureSize;
constexpr int kProbeSize = 8;  // pixels: enough to find out that a drawing reads

std::atomic<uint64_t> nextUid{1};

// Every pixel covered but maybe those of the last row and column.
bool OpaqueButTheLastEdges(const Bitmap& image) {
    for (int y = 0; y + 1 < image.height; ++y) {
        const uint8_t* row = image.At(0, y);
        for (int x = 0; x + 1 < image.width; ++x)
            if (row[size_t(x) * 4 + 3] != 255) return false;
    }
    return true;
}

// A drawing rasterised at a scale that does not divide its size evenly ends in a partly covered row or
// column; an opaque drawing keeps its last full one there, so it stays opaque (and cheap to draw).
void CloseFractionalEdges(Bitmap& image) {
    if (image.width < 2 || image.height < 2 || !OpaqueButTheLastEdges(image)) return;
    int w = image.width, h = image.height;
    if (image.At(w - 1, h / 2)[3] != 255)
        for (int y = 0; y < h; ++y) std::memcpy(image.At(w - 1, y), image.At(w - 2, y), 4);
    if (image.At(w / 2, h - 1)[3] != 255) std::memcpy(image.At(0, h - 1), image.At(0, h - 2), size_t(w) * 4);
}

void CropWidth(Bitmap& image, int width) {
    for (int y = 1; y < image.height; ++y) std::memmove(image.rgba.data() + size_t(y) * size_t(width) * 4, image.At(0, y), size_t(width) * 4);
    image.width = width;
    image.rgba.resize(size_t(width) * size_t(image.height) * 4);
}

// The size rasterising at the natural size makes: the declared one rounded up, or, for one larger than a
// texture holds, that shrunk in proportion to fit.
std::pair<int, int> NaturalSize(const SvgSize& declared) {
    double scale = std::min(1.0, double(MaxTextureSize) / std::max(declared.width, declared.height));
    auto side = [&](double v) { return std::clamp(int(std::ceil(float(v * scale))), 1, MaxTextureSize); };
    return {side(declared.width), side(declared.height)};
}

// A drawing declaring more pixels than a texture holds (30000 x 30000 asked SDL2_image for 3.5 GB) is
// drawn to fit the largest texture instead. One that declares no size at all would take the size of its
// shapes, which could be anything: it is refused.
std::optional<SvgSize> SvgDeclaredSize(std::string_view svg, const std::string& source) {
    const std::optional<SvgSize> size = DeclaredSvgSize(svg);
    if (!size) {
        Log::Error("The SVG drawing {} declares no size (width and height, or a viewBox)", source);
        return std::nullopt;
    }
    if (std::max(size->width, size->height) > MaxTextureSize)
        Log::Warning("The SVG drawing {} declares {} x {} pixels; it is drawn at most {} pixels", source, size->width,
                     size->height, MaxTextureSize);
    return size;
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

std::shared_ptr<Texture> Texture::FromImage(Bitmap image) {
    std::shared_ptr<Texture> t(new Texture());
    t->width_ = image.width;
    t->height_ = image.height;
    t->pixels_ = std::move(image);
    return t;
}

// Read, not rasterised: a tiny probe finds out that the drawing reads, and the sizes it is drawn at come later.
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
    const std::optional<SvgSize> declared = SvgDeclaredSize(svgText, source);
    if (!declared) return nullptr;
    Bitmap probe;
    if (!codec->RasterizeSvg(svgText, kProbeSize, kProbeSize, probe) || probe.empty()) {
        Log::Error("Cannot read the SVG drawing {}", source);
        return nullptr;
    }
    std::shared_ptr<Texture> t(new Texture());
    t->kind_ = Kind::Svg;
    std::tie(t->width_, t->height_) = NaturalSize(*declared);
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
    if (kind_ == Kind::Pixels) return pixels_;
    return PixelsAtWidth(std::max(1, int(std::lround(float(width_) * ScaleOf(level)))));
}

Bitmap Texture::PixelsAtWidth(int w) const {
    if (kind_ == Kind::Pixels) return pixels_;
    Bitmap out;
    ImageCodec* codec = ImageCodec::Current();
    w = std::clamp(w, 1, MaxTextureSize);
    // The height bound is loose (a pixel over, within the largest texture), so the width decides the scale.
    int h = std::min(int(std::ceil(float(height_) * float(w) / float(width_))) + 1, MaxTextureSize);
    if (!codec || !codec->RasterizeSvg(svg, w, h, out)) {
        Log::Error("Cannot rasterise the drawing {} at {} pixels", path, w);
        return {};
    }
    if (out.width > w) CropWidth(out, w);  // the rasteriser rounds its float scale up now and then
    CloseFractionalEdges(out);
    return out;
}

void Texture::MarkChanged() {
    width_ = pixels_.width;
    height_ = pixels_.height;
    ++version_;
}

}  // namespace engine
