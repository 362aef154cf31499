// Vector drawings are read at load and rasterised only when drawn: at the size they are drawn, once, or
// from raster levels while that size keeps changing.
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/sdl/Display.h"
#include "tests/support/EngineTest.h"

#include <cmath>

using namespace engine;

namespace {

// Keeps the sizes of the textures it is asked to make.
class SizeRecorder : public RenderDevice {
public:
    int Width() const override { return 100; }
    int Height() const override { return 100; }
    // Recording the width is enough to tell which raster sizes the cache asked for, and in which
    // order. The handle is the count after adding, so the first one is 1.
    TextureHandle CreateTexture(const Bitmap& image) override {
        made.push_back(image.width);
        return TextureHandle(made.size());
    }
    void DestroyTexture(TextureHandle) override {}
    void Clear(Color) override {}
    void SetClip(std::optional<PixelRect>) override {}
    void DrawTriangles(TextureHandle, std::span<const Vertex>, std::span<const int>) override {}
    Bitmap ReadPixels() override { return {}; }
    std::vector<int> made;
};

// The size attributes go into the root element as given, so the drawings differ in nothing else.
std::string Drawing(const std::string& size) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + "><rect width=\"100%\" height=\"100%\" fill=\"#3a6\"/></svg>";
}

class RasterSize : public velmora_test::EngineTest {
protected:
    // Rasterising goes through ImageCodec::Current(), so the codecs are installed before a test
    // body runs.
    RasterSize() { InstallSdlCodecs(); }
};

TEST_F(RasterSize, ADrawingsNaturalSizeIsTheOneRasterisingItAtItsOwnSizeGives) {
    for (const char* size : {R"(width="64" height="32")", R"(width="12.5" height="7.2")", R"(viewBox="0 0 140 220")",
                             R"(width="1in" height="0.5in")", R"(width="50%" height="10" viewBox="0 0 300 10")",
                             R"(width="2541" height="310" viewBox="0 0 2541 310")"}) {
        SCOPED_TRACE(size);
        auto texture = Texture::FromSvg(Drawing(size));
        ASSERT_NE(texture, nullptr);
        Bitmap natural;
        // Zero width and height ask the codec for the drawing's own size. The size the texture
        // reports without rasterising has to agree, including how 12.5 by 7.2 is rounded and how
        // inches, percentages and a bare viewBox are resolved.
        ASSERT_TRUE(ImageCodec::Current()->RasterizeSvg(texture->svgText(), 0, 0, natural));
        EXPECT_EQ(texture->width(), natural.width);
        EXPECT_EQ(texture->height(), natural.height);
    }
}

// One cache lives through three phases, and made is cleared between them so that each list shows
// just the textures of its own phase.
TEST_F(RasterSize, AStillDrawingIsRasterisedOnceAtItsDrawnSizeAndAChangingOneFromLevelsUntilItSettles) {
    auto texture = Texture::FromSvg(Drawing(R"(width="140" height="220")"));
    ASSERT_NE(texture, nullptr);
    SizeRecorder device;
    TextureCache cache(device);
    // Resolve followed by EndFrame makes one frame; the cache judges from frame to frame whether
    // the scale still changes.
    auto frames = [&](int count, auto scaleOf) {
        for (int i = 0; i < count; ++i) {
            cache.Resolve(*texture, scaleOf(i), nullptr);
            cache.EndFrame();
        }
    };
    frames(100, [](int) { return 7.11f; });
    // 140 * 7.11 = 995.4, made as 995. A hundred frames add one entry, and no level is made first
    // for a drawing that has not changed size.
    EXPECT_EQ(device.made, std::vector<int>{995}) << "140 pixels drawn 7.11 times as wide";
    device.made.clear();
    frames(20, [](int i) { return 2.0f + 0.01f * float(i); });  // a tween
    // Scales run from 2.00 to 2.19, yet the one texture of 140 * 2 = 280 serves the whole tween.
    EXPECT_EQ(device.made, std::vector<int>{280}) << "drawn from the level of 2x meanwhile";
    device.made.clear();
    // The jump to 2.5 still counts as a change, so a level comes first: 140 * 2.83 is about 396.
    // Once settled, 140 * 2.5 = 350 is made; the ten extra frames show that nothing follows it.
    frames(TextureCache::kSettleFrames + 10, [](int) { return 2.5f; });
    EXPECT_EQ(device.made, (std::vector<int>{396, 350})) << "the level of 2.83x, then, settled, its own size again";
}

}  // namespace
