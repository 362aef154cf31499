// The SDL render device draws what it is given whichever way it takes: upright rectangles are blitted,
// everything else rasterised as triangles, in the order given.
#include "engine/render/RenderDevice.h"
#include "engine/sdl/Display.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDisplay.h"

using namespace engine;

namespace {

class RenderDeviceTest : public velmora_test::EngineTest {
protected:
    RenderDeviceTest() : display(velmora_test::OpenHeadlessDisplay(*engine, 40, 20)) {}
    RenderDevice& device() { return display->device(); }
    Color32 Pixel(const Bitmap& frame, int x, int y) {
        const uint8_t* p = frame.At(x, y);
        return {p[0], p[1], p[2], 255};
    }
    // Corners from the top-left, clockwise, with the texture's whole area.
    static std::vector<Vertex> Rectangle(float x0, float y0, float x1, float y1, Color32 color) {
        return {{{x0, y0}, color, {0, 0}}, {{x1, y0}, color, {1, 0}}, {{x1, y1}, color, {1, 1}}, {{x0, y1}, color, {0, 1}}};
    }
    std::unique_ptr<Display> display;
};

constexpr Color32 kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kWhite{};

TEST_F(RenderDeviceTest, UprightRectanglesAreDrawnLikeTheirTriangles) {
    ASSERT_TRUE(display);
    Bitmap art(8, 4);  // left half opaque green, right half clear
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) art.At(x, y)[1] = art.At(x, y)[3] = 255;
    const TextureHandle texture = device().CreateTexture(art);
    struct Case {
        const char* what;
        std::vector<int> indices;
    } cases[] = {{"the painter's quad", {0, 1, 2, 0, 2, 3}}, {"the other diagonal", {0, 1, 3, 1, 2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        device().Clear({0, 0, 1, 1});
        device().DrawTriangles(texture, Rectangle(10, 4, 18, 8, kWhite), c.indices);  // at its own size
        device().DrawTriangles(texture, Rectangle(20, 4, 36, 12, kWhite), c.indices);  // stretched twice
        device().DrawTriangles(0, Rectangle(0, 14, 40, 20, {255, 0, 0, 128}), c.indices);  // half see-through red
        Bitmap frame = device().ReadPixels();
        EXPECT_EQ(Pixel(frame, 11, 5), kGreen);
        EXPECT_EQ(Pixel(frame, 16, 5), kBlue) << "the clear half leaves the background";
        EXPECT_EQ(Pixel(frame, 27, 11), kGreen);
        EXPECT_EQ(Pixel(frame, 29, 5), kBlue);
        Color32 blended = Pixel(frame, 5, 17);
        EXPECT_NEAR(blended.r, 128, 2);
        EXPECT_NEAR(blended.b, 127, 2);
        EXPECT_EQ(Pixel(frame, 5, 2), kBlue);
    }
}

TEST_F(RenderDeviceTest, RectanglesAndOtherTrianglesKeepTheirOrder) {
    ASSERT_TRUE(display);
    device().Clear({0, 0, 1, 1});
    // A green triangle over the left of the screen, then a white rectangle over its middle, then a green
    // triangle again over the right part of that rectangle: one batch of three shapes.
    std::vector<Vertex> v = {{{0, 0}, kGreen, {}},  {{30, 0}, kGreen, {}},  {{0, 20}, kGreen, {}},
                             {{5, 2}, kWhite, {}},  {{25, 2}, kWhite, {}},  {{25, 18}, kWhite, {}},
                             {{5, 18}, kWhite, {}}, {{20, 0}, kGreen, {}},  {{40, 0}, kGreen, {}},
                             {{40, 20}, kGreen, {}}};
    device().DrawTriangles(0, v, std::vector<int>{0, 1, 2, 3, 4, 5, 3, 5, 6, 7, 8, 9});
    Bitmap frame = device().ReadPixels();
    EXPECT_EQ(Pixel(frame, 6, 4), (Color32{255, 255, 255, 255})) << "the rectangle over the first triangle";
    EXPECT_EQ(Pixel(frame, 24, 3), kGreen) << "the last triangle over the rectangle";
    EXPECT_EQ(Pixel(frame, 10, 16), (Color32{255, 255, 255, 255}));
}

// A ground of repeating tiles is cut into pieces at every tile edge, each a fan of triangles wherever it
// starts in the batch. Two cells of a frame where the ground showed a seam: the upper one cut at the
// ground's top, so its texture starts within a texel. Wherever the pieces fall in the batch, they meet.
TEST_F(RenderDeviceTest, TiledPiecesMeetWithoutASeam) {
    display.reset();  // a taller screen than the others need
    display = velmora_test::OpenHeadlessDisplay(*engine, 60, 300);
    ASSERT_TRUE(display);
    Bitmap soil(46, 46);
    for (size_t i = 0; i < soil.rgba.size(); i += 4) soil.rgba[i + 1] = soil.rgba[i + 3] = 255;  // opaque green
    const TextureHandle texture = device().CreateTexture(soil);
    const float left = 3.0195f, right = 45.2422f, top = 2.6289f, seam = 140.4062f, bottom = 282.6289f;
    const std::vector<Vertex> cells = {
        {{right, bottom}, kWhite, {1, 1}}, {{right, seam}, kWhite, {1, 0}}, {{left, seam}, kWhite, {0, 0}}, {{left, bottom}, kWhite, {0, 1}},
        {{right, seam}, kWhite, {1, 1}}, {{right, top}, kWhite, {1, 0.031f}}, {{left, top}, kWhite, {0, 0.031f}}, {{left, seam}, kWhite, {0, 1}}};
    struct Case {
        const char* what;
        std::vector<int> indices;
    } cases[] = {
        {"first in the batch", {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}},
        {"after a triangle of another piece", {0, 1, 2, 0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}},
        {"the upper cell first", {4, 5, 6, 4, 6, 7, 0, 1, 2, 0, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        device().Clear({0, 0, 1, 1});
        device().DrawTriangles(texture, cells, c.indices);
        Bitmap frame = device().ReadPixels();
        for (int y = 4; y < 281; ++y) ASSERT_EQ(Pixel(frame, 20, y), kGreen) << "row " << y;
    }
}

// A rectangle blitted covers the pixels its two triangles would, wherever its edges fall.
TEST_F(RenderDeviceTest, BlittedRectanglesCoverThePixelsOfTheirTriangles) {
    ASSERT_TRUE(display);
    Bitmap soil(8, 8);
    for (size_t i = 0; i < soil.rgba.size(); i += 4) soil.rgba[i + 1] = soil.rgba[i + 3] = 255;
    const TextureHandle texture = device().CreateTexture(soil);
    for (float x0 : {3.0f, 3.3f, 3.5f, 3.8f})
        for (float width : {8.0f, 8.2f, 8.5f, 7.7f, 9.0f}) {
            SCOPED_TRACE(testing::Message() << "from " << x0 << ", " << width << " wide");
            const std::vector<Vertex> rect = Rectangle(x0, x0 - 1, x0 + width, x0 + width - 1.6f, kWhite);
            device().Clear({0, 0, 1, 1});
            device().DrawTriangles(texture, rect, std::vector<int>{0, 1, 2, 0, 2, 3});
            Bitmap blitted = device().ReadPixels();
            // One triangle a call: nothing can take them for a rectangle.
            device().Clear({0, 0, 1, 1});
            device().DrawTriangles(texture, rect, std::vector<int>{0, 1, 2});
            device().DrawTriangles(texture, rect, std::vector<int>{0, 2, 3});
            Bitmap rasterised = device().ReadPixels();
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 40; ++x) ASSERT_EQ(Pixel(blitted, x, y), Pixel(rasterised, x, y)) << "at " << x << ", " << y;
        }
}

}  // namespace

