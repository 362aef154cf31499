// Content that asks for absurd sizes: empty and enormous drawings, textures of extreme shape, geometry and
// clips far outside any screen. Each is drawn within bounds (or refused with its name), never hangs.
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/SvgSize.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TileGeometry.h"
#include "engine/sdl/Display.h"
#include "tests/support/EngineTest.h"

#include <cmath>
#include <fstream>
#include <limits>

using namespace engine;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Keeps the clips it is given.
class ClipRecorder : public RenderDevice {
public:
    int Width() const override { return 100; }
    int Height() const override { return 100; }
    TextureHandle CreateTexture(const Bitmap&) override { return 1; }
    void DestroyTexture(TextureHandle) override {}
    void Clear(Color) override {}
    void SetClip(std::optional<PixelRect> clip) override { clips.push_back(clip); }
    void DrawTriangles(TextureHandle, std::span<const Vertex>, std::span<const int>) override {}
    Bitmap ReadPixels() override { return {}; }
    std::vector<std::optional<PixelRect>> clips;
};

// When nested is set, a 50 by 50 clip is pushed first, so the case also tests the intersection of
// the two.
struct ClipCase {
    Rect rect;
    bool nested;
};

// Converting a float outside int's range to int is undefined in C++, so the painter has to limit
// the edges before it converts them. The cases use sizes near the largest float, about 3.4e38, as
// well as NaN and infinity.
TEST(DamagedClip, ClipsFarOutsideTheScreenStayWithinIntRange) {
    const ClipCase cases[] = {{{0, 0, 3e38f, 3e38f}, false}, {{-3e38f, -3e38f, 3e38f, 1}, false},
                              {{-3e38f, -3e38f, 3.4e38f, 3.4e38f}, true}, {{NAN, 0, 5, 5}, false}, {{0, 0, kInf, 1}, true}};
    for (const ClipCase& c : cases) {
        ClipRecorder device;
        TextureCache textures(device);
        Painter painter(device, textures);
        if (c.nested) painter.PushClip({0, 0, 50, 50});
        painter.PushClip(c.rect);
        ASSERT_FALSE(device.clips.empty());
        // Even a rectangle made of nonsense must reach the device as a rectangle, not as an empty
        // optional.
        ASSERT_TRUE(device.clips.back().has_value());
        const PixelRect clip = *device.clips.back();
        SCOPED_TRACE(testing::Message() << c.rect.x << " " << c.rect.width);
        EXPECT_GE(clip.width, 0);
        EXPECT_GE(clip.height, 0);
        // Added in 64 bits so that the check itself cannot overflow. The limit of 2^29, or
        // 536870912, is a quarter of the way to the end of the int range.
        EXPECT_LE(int64_t(clip.x) + clip.width, int64_t(1) << 29);
        if (c.nested) {
            // An inner clip can only narrow the outer one.
            EXPECT_LE(clip.width, 50);
        }
    }
}

// Cuts one right triangle with legs of 10 at the tile edges of its texture. The positions are
// fixed, so only the texture coordinates differ between cases.
Geometry SplitOne(Vector2 uv0, Vector2 uv1, Vector2 uv2) {
    const Vertex tri[3] = {{{0, 0}, {}, uv0}, {{10, 0}, {}, uv1}, {{0, 10}, {}, uv2}};
    const int idx[3] = {0, 1, 2};
    Geometry out;
    SplitAtTileEdges(tri, idx, out);
    return out;
}

// These hung the first frame: a float tile counter stops advancing past 2^24.
TEST(DamagedGeometry, HugeOrFarTextureSpansAreStretchedNotTiledForever) {
    // At 9.2e18 neighbouring floats are about 5.5e11 apart, so the second vertex is moved by 1e12;
    // a step of 1 would vanish. The 5000 by 5000 case is harmless on each axis, but its bounding
    // box holds 25 million tiles.
    struct Case {
        const char* what;
        Vector2 a, b, c;
    } cases[] = {
        {"a mesh 4294967296 tiles thick", {0, 0}, {1, 0}, {0, 4294967296.0f}},
        {"a vertex at 9.2e18", {9.2e18f, 0}, {9.2e18f + 1e12f, 0}, {9.2e18f, 1}},
        {"a span past the tile budget", {0, 0}, {5000, 0}, {0, 5000}},
        {"no number at all", {NAN, 0}, {1, 0}, {0, 1}},
        {"infinity", {-kInf, 0}, {1, 0}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Geometry g = SplitOne(c.a, c.b, c.c);
        EXPECT_LE(g.vertices.size(), 8u) << "one stretched piece";
        for (const Vertex& v : g.vertices) {
            // NaN fails every comparison, so this also catches coordinates that are no number.
            EXPECT_TRUE(v.uv.x >= 0 && v.uv.x <= 1 && v.uv.y >= 0 && v.uv.y <= 1);
        }
    }
    // This triangle covers 780 whole tiles and 40 halves, 820 pieces in all, so more than 800
    // vertices shows that the cutting still happens.
    EXPECT_GT(SplitOne({0, 0}, {40, 0}, {0, 40}).vertices.size(), 800u) << "ordinary spans are still cut per tile";
}

TEST(DamagedGeometry, AFinTextureTilesNoFinerThanASixteenthOfTheWidth) {
    Engine engine;
    GameObject* line = GameObject::Create("Road");
    auto* renderer = line->AddComponent<LineRenderer>();
    renderer->widthMultiplier = 0.4f;
    renderer->material = std::make_shared<Material>();
    renderer->material->mainTexture = Texture::FromImage(Bitmap(1, 30000));
    // In proportion to its width of 0.4, a 1 by 30000 texture would repeat every 0.000013 units
    // and cut the line into a huge number of tiles. The floor makes it 0.025.
    EXPECT_FLOAT_EQ(renderer->EffectiveTileLength(), 0.4f / 16);
    renderer->material->mainTexture = Texture::FromImage(Bitmap(64, 32));
    // 64 by 32 is twice as long as wide, so one tile is 0.4 * 2 units long.
    EXPECT_FLOAT_EQ(renderer->EffectiveTileLength(), 0.8f) << "ordinary textures keep their shape";
}

TEST(DamagedSvg, DeclaredSizesAreRead) {
    // The expected size is width then height, or nothing if the root tag declares none. An inch is
    // 96 pixels, so 2in gives 192. A percentage is no size of its own, so the width of 300 comes
    // from the viewBox while the height stays at its attribute's 10. Names must match whole:
    // neither stroke-width nor h counts, and neither does the width of an inner rect.
    struct Case {
        const char* svg;
        std::optional<std::pair<double, double>> size;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="20">)", {{30000, 20}}},
        {R"(<?xml version="1.0"?><svg viewBox="0 0 64 32" stroke-width="3">)", {{64, 32}}},
        {R"(<svg width='2in' height="96px" viewBox="0,0,1,1">)", {{192, 96}}},
        {R"(<svg width="50%" height="10" viewBox="0 0 300 10">)", {{300, 10}}},
        {R"(<svg><rect width="5" height="5"/></svg>)", std::nullopt},
        // Found by fuzzing: a viewBox whose quote never closes still counts, up to the end of the tag.
        {"<svg h=\"1\" height=\"20999999\" viewBox=\"0 0 40 20\x1d>\n<rect x=\"0\"/>", {{40, 20999999}}},
        {"<svg width=\"4.0\xeb\x30\" height=\"20999999\">", {{4, 20999999}}},  // an unknown unit is pixels
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        auto size = DeclaredSvgSize(c.svg);
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (size) {
            EXPECT_DOUBLE_EQ(size->width, c.size->first);
            EXPECT_DOUBLE_EQ(size->height, c.size->second);
        }
    }
}

class DamagedSvgFile : public velmora_test::EngineTest {
protected:
    DamagedSvgFile() { InstallSdlCodecs(); }
    // Writes the text under the given name and loads it from there, so that the messages can be
    // checked for the file name.
    std::shared_ptr<Texture> Load(const std::string& name, const std::string& text) {
        const auto file = dataDir.path() / name;
        // The stream is a temporary that closes at the end of this statement, so the bytes are
        // written out before LoadFile reads them.
        std::ofstream(file, std::ios::binary) << text;
        return Texture::LoadFile(file);
    }
};

// Empty memory gave the rasteriser a null stream, which it closed (SIGSEGV).
TEST_F(DamagedSvgFile, AnEmptyDrawingIsRefusedByName) {
    EXPECT_EQ(Load("Empty.svg", ""), nullptr);
    EXPECT_TRUE(log.Contains("The SVG drawing", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Empty.svg is empty", LogLevel::Error));
    // An equally empty file with another extension is refused too, but through the general
    // decoding error.
    EXPECT_EQ(Load("Empty.png", ""), nullptr);
    EXPECT_TRUE(log.Contains("Cannot decode image", LogLevel::Error));
}

// At natural size these asked SDL2_image for 3.5 GB.
TEST_F(DamagedSvgFile, AnEnormousDrawingIsRasterisedAtMostTheLargestTextureSize) {
    // Starts with the bracket that closes the svg tag, so each caller can add its own width and
    // height in front. The percentages make the shape fill whatever size was declared.
    const std::string rect = R"(><rect width="100%" height="100%" fill="#3a6"/></svg>)";
    auto square = Load("Square.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000")" + rect);
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->width(), 4096);
    EXPECT_EQ(square->height(), 4096);
    EXPECT_TRUE(log.Contains("Square.svg declares 30000 x 30000 pixels; it is drawn at most 4096 pixels", LogLevel::Warning));
    // Scaled down in proportion, a width of 1 would become 4096 / 30000, about 0.14 pixels. It
    // must stay at 1 rather than round to nothing.
    auto fin = Load("Fin.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="30000")" + rect);
    ASSERT_NE(fin, nullptr);
    EXPECT_EQ(fin->width(), 1);
    EXPECT_EQ(fin->height(), 4096);
    EXPECT_EQ(fin->PixelsAt(fin->LevelFor(1)).height, 4096) << "drawn later at the capped size too";
    // Found by fuzzing (3.36 GB asked for): the size is declared through an unterminated viewBox.
    auto unterminated = Load("Unterminated.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" w\x9a=\"4\" "
                                                 "height=\"20999999\" viewBox=\"0 0 40 20\x1d>\n<rect x=\"0\" "
                                                 "width=\"20\" height=\"20\"/></svg>");
    // The stray byte spoils the width attribute, so the declared size is 40 from the viewBox by
    // 20999999 from the height. The drawing is still accepted, but its height must be capped.
    ASSERT_NE(unterminated, nullptr);
    EXPECT_LE(unterminated->height(), 4096);
    // Found by fuzzing (50 GB asked for): no declared size, so the shapes' bounds would be its size.
    EXPECT_EQ(Load("Sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><polygon points="12,110 18,1 102620,116"/></svg>)"),
              nullptr);
    // Refused by name before its shapes are measured, and the message says what a drawing has to
    // declare.
    EXPECT_TRUE(log.Contains("Sizeless.svg declares no size (width and height, or a viewBox)", LogLevel::Error));
    // The limit only ever shrinks: 40 by 20 is far below 4096 and must not be scaled up to it.
    auto small = Load("Small.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20")" + rect);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->width(), 40) << "a drawing that fits keeps its own size";
}

}  // namespace
