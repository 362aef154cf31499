// Images through SDL2_image (PNG, SVG rasterised by size, PNG writing) and glyphs through SDL2_ttf.
#include "engine/core/Log.h"
#include "engine/render/FontBackend.h"
#include "engine/render/ImageCodec.h"
#include "engine/sdl/Display.h"
#include "engine/sdl/SdlRuntime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace engine {
namespace {

// Takes ownership of the surface and frees it on every path, so a loader's result can be passed
// straight in; null, a failed load, answers false. Any pixel format is converted to RGBA bytes,
// the layout the Bitmap is filled with.
bool SurfaceToImage(SDL_Surface* surface, Bitmap& out) {
    if (!surface) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return false;
    out = Bitmap(rgba->w, rgba->h);
    // Row by row, since a surface's pitch may be wider than its pixels: 3 pixels take 12 bytes,
    // yet the next row may begin further on.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                    size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return true;
}

bool WriteFileWhole(const std::filesystem::path& file, const std::vector<uint8_t>& bytes, std::string& reason);

class SdlImageCodec : public ImageCodec {
public:
    // Empty memory gives no stream at all (SDL answers null), which the loaders must not be handed.
    bool DecodeBitmap(std::span<const uint8_t> bytes, Bitmap& out) override {
        if (bytes.empty()) return false;
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        // The 1 makes SDL_image close the stream, even when decoding fails.
        return SurfaceToImage(IMG_Load_RW(rw, 1), out);
    }
    bool RasterizeSvg(std::string_view svg, int width, int height, Bitmap& out) override {
        if (svg.empty() || svg.size() > size_t(INT_MAX)) return false;
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
        if (!rw) return false;
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
        // The SVG loader leaves the stream open, unlike IMG_Load_RW above, so it is closed here
        // whether or not a surface came back.
        SDL_RWclose(rw);
        return SurfaceToImage(s, out);
    }
    // Encoded in memory, then written whole under a temporary name and renamed: a full disk or a failing
    // write is reported, and never leaves a cut-short file under the name asked for.
    bool WritePng(const Bitmap& image, const std::filesystem::path& file) override {
        std::vector<uint8_t> png;
        if (!EncodePng(image, png)) {
            Log::Error("Cannot encode {}: {}", file.string(), IMG_GetError());
            return false;
        }
        // shot.png is first written as shot.png.part in the same folder, so the rename stays
        // within one file system and replaces an older file in one step.
        std::filesystem::path temp = file;
        temp += ".part";
        std::string reason;
        if (WriteFileWhole(temp, png, reason)) {
            std::error_code ec;
            std::filesystem::rename(temp, file, ec);
            if (!ec) return true;
            reason = ec.message();
        }
        // Reached when the write or the rename failed. An error in this tidying is dropped so that
        // the log gives the first cause.
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        Log::Error("Cannot write {}: {}", file.string(), reason);
        return false;
    }

private:
    static bool EncodePng(const Bitmap& image, std::vector<uint8_t>& out) {
        // Wraps the image's own pixels without copying them; the cast only satisfies SDL's
        // signature, as saving just reads them. Freeing the surface leaves the pixels alone.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_RWops* rw = s ? SDL_AllocRW() : nullptr;
        bool ok = false;
        if (rw) {
            rw->hidden.unknown.data1 = &out;
            // Appends each piece to the vector that data1 points to. SDL expects the number of
            // items written, not bytes, hence count.
            rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
                auto* bytes = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
                const auto* from = static_cast<const uint8_t*>(data);
                bytes->insert(bytes->end(), from, from + size * count);
                return count;
            };
            // Called from IMG_SavePNG_RW because its last argument is 1, so EncodePng must not
            // free the stream again.
            rw->close = [](SDL_RWops* ctx) {
                SDL_FreeRW(ctx);
                return 0;
            };
            ok = IMG_SavePNG_RW(s, rw, 1) == 0 && !out.empty();
        }
        SDL_FreeSurface(s);
        return ok;
    }
};

bool WriteFileWhole(const std::filesystem::path& file, const std::vector<uint8_t>& bytes, std::string& reason) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) {
        reason = std::strerror(errno);
        return false;
    }
    // fflush empties the C library's buffer and fsync the system's, so the data has reached the
    // disk before WritePng renames the file.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0 &&
                         fsync(fileno(f)) == 0;
    // Read before fclose, which may change errno.
    if (!written) reason = std::strerror(errno);
    // Closing can fail as well; its error is used only when no earlier one has filled reason.
    if (std::fclose(f) != 0 && written) {
        reason = std::strerror(errno);
        return false;
    }
    return written;
}

// Owns the font it is given and closes it when destroyed.
class SdlFontFace : public FontFace {
public:
    explicit SdlFontFace(TTF_Font* font) : font(font) {}
    ~SdlFontFace() override { TTF_CloseFont(font); }
    FontMetrics Metrics() const override {
        // SDL_ttf gives the descent as a negative number, so -5 becomes 5. Some fonts have a line
        // skip smaller than their height; taking the larger keeps lines from overlapping.
        return {TTF_FontAscent(font), -TTF_FontDescent(font), std::max(TTF_FontLineSkip(font), TTF_FontHeight(font))};
    }
    bool HasGlyph(char32_t cp) const override { return TTF_GlyphIsProvided32(font, Uint32(cp)) != 0; }
    bool Render(char32_t cp, GlyphBitmap& out) override {
        int minx, maxx, miny, maxy, advance;
        if (TTF_GlyphMetrics32(font, Uint32(cp), &minx, &maxx, &miny, &maxy, &advance) != 0) return false;
        out.advance = float(advance);
        // Blanks count as rendered: the advance is set and the image is left as it came.
        if (cp == U' ' || cp == U'\t') return true;
        // White keeps the glyph's shape in the alpha channel alone, so multiplying by a colour
        // gives exactly that colour.
        SDL_Color white{255, 255, 255, 255};
        return SurfaceToImage(TTF_RenderGlyph32_Blended(font, Uint32(cp), white), out.image);
    }
    int Kerning(char32_t a, char32_t b) const override { return TTF_GetFontKerningSizeGlyphs32(font, Uint32(a), Uint32(b)); }

private:
    TTF_Font* font;
};

class SdlFontBackend : public FontBackend {
public:
    std::unique_ptr<FontFace> Open(const std::filesystem::path& file, int pixelSize) override {
        TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
        if (!font) {
            Log::Error("Cannot open font {}: {}", file.string(), TTF_GetError());
            return nullptr;
        }
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        return std::make_unique<SdlFontFace>(font);
    }
};

}  // namespace

void InstallSdlCodecs() {
    if (!sdl::InitCore()) return;
    // Fills only empty places, so a codec or font back end installed earlier stays, and repeated
    // calls change nothing.
    if (!ImageCodec::Current()) ImageCodec::Install(std::make_shared<SdlImageCodec>());
    if (!FontBackend::Current()) FontBackend::Install(std::make_shared<SdlFontBackend>());
}

}  // namespace engine
