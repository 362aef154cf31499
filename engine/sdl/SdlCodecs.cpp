// Images through SDL2_image (PNG, SVG rasterised by size, PNG writing) and glyphs through SDL2_ttf.
#include "engine/core/Log.h"
#include "engine/render/FontBackend.h"
#include "engine/render/ImageCodec.h"
#include "engine/sdl/Display.h"
#include "engine/sdl/SdlRuntime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>

namespace engine {
namespace {

bool SurfaceToImage(SDL_Surface* surface, Bitmap& out) {
    if (!surface) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return false;
    out = Bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                    size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return true;
}

class SdlImageCodec : public ImageCodec {
public:
    bool DecodeBitmap(std::span<const uint8_t> bytes, Bitmap& out) override {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        return SurfaceToImage(IMG_Load_RW(rw, 1), out);
    }
    bool RasterizeSvg(std::string_view svg, int width, Bitmap& out) override {
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, 0);
        SDL_RWclose(rw);
        return SurfaceToImage(s, out);
    }
    bool WritePng(const Bitmap& image, const std::filesystem::path& file) override {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!s) return false;
        bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
        if (!ok) Log::Error("Cannot write {}: {}", file.string(), IMG_GetError());
        SDL_FreeSurface(s);
        return ok;
    }
};

class SdlFontFace : public FontFace {
public:
    explicit SdlFontFace(TTF_Font* font) : font(font) {}
    ~SdlFontFace() override { TTF_CloseFont(font); }
    FontMetrics Metrics() const override {
        return {TTF_FontAscent(font), -TTF_FontDescent(font), std::max(TTF_FontLineSkip(font), TTF_FontHeight(font))};
    }
    bool HasGlyph(char32_t cp) const override { return TTF_GlyphIsProvided32(font, Uint32(cp)) != 0; }
    bool Render(char32_t cp, GlyphBitmap& out) override {
        int minx, maxx, miny, maxy, advance;
        if (TTF_GlyphMetrics32(font, Uint32(cp), &minx, &maxx, &miny, &maxy, &advance) != 0) return false;
        out.advance = float(advance);
        if (cp == U' ' || cp == U'\t') return true;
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
    if (!ImageCodec::Current()) ImageCodec::Install(std::make_shared<SdlImageCodec>());
    if (!FontBackend::Current()) FontBackend::Install(std::make_shared<SdlFontBackend>());
}

}  // namespace engine
