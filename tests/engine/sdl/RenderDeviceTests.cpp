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

}  // namespace
