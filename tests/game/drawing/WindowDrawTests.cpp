// Drawing with the mouse in a real window: SDL's own mouse events go through the window's input to the line
// controller and on to the window's pixels. Without a display this runs on SDL's dummy video driver; under
// Xvfb with SDL_VIDEODRIVER=x11 the window opens for real.
#include "engine/render/Bitmap.h"
#include "engine/sdl/Display.h"
#include "tests/game/drawing/DrawingTest.h"
#include "tests/support/HeadlessDisplay.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace velmora_test {
namespace {

using engine::Bitmap;
using engine::InputEvent;
using engine::Vector2;
using velmora::LineDrawController;

constexpr int kWidth = 1280, kHeight = 720;  // window points, the fixture's screen
constexpr Vector2 kOffset{LineDrawController::FIRST_POINT_OFFSET_X, LineDrawController::FIRST_POINT_OFFSET_Y};

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float t = ab.SqrMagnitude() > 0 ? std::clamp(Vector2::Dot(p - a, ab) / ab.SqrMagnitude(), 0.0f, 1.0f) : 0;
    return Vector2::Distance(p, a + ab * t);
}

float DistanceToPolyline(Vector2 p, const std::vector<Vector2>& points) {
    float best = Vector2::Distance(p, points.front());
    for (size_t i = 1; i < points.size(); ++i) best = std::min(best, DistanceToSegment(p, points[i - 1], points[i]));
    return best;
}

int ColourDifference(const Bitmap& a, const Bitmap& b, int x, int y) {
    const uint8_t* p = a.At(x, y);
    const uint8_t* q = b.At(x, y);
    return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
}

class WindowDraw : public DrawingTest {
protected:
    WindowDraw() {
        UseDummySdlDrivers();
        engine::DisplayOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.softwareRenderer = true;  // the same pixels on every machine
        options.vsync = false;
        options.audio = false;
        // Without the fixture's blank codec, opening installs the real one: the road is rasterised for real.
        engine::ImageCodec::Install(nullptr);
        display = engine::Display::Open(options);
        if (display) display->Attach(*engine);
    }

    // One pass of the game loop; answers the pixels of the frame it drew.
    Bitmap Frame() {
        display->PollEvents();
        engine->Frame(1.0 / 60.0);
        Bitmap pixels = display->device().ReadPixels();
        display->Present();
        return pixels;
    }
    void Post(InputEvent::Kind kind, Vector2 point) {
        ASSERT_TRUE(display->PostMouseEvent(kind, int(point.x), int(point.y))) << "SDL refused the event";
    }

    float PixelsPerPoint() const { return float(display->width()) / kWidth; }
    // The world point the game should see under a window point (top-left origin).
    Vector2 WorldUnder(Vector2 point) const {
        Vector2 screen{point.x * PixelsPerPoint(), float(display->height()) - point.y * PixelsPerPoint()};
        return camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
    }
    Vector2 PixelOf(Vector2 world) const {
        Vector2 screen = ScreenOf(world);
        return {screen.x, float(display->height()) - screen.y};
    }
    float LineHalfWidthInPixels() const {
        return 0.5f * lines->width * float(display->height()) / (2 * camera->orthographicSize);
    }

    // Pixels farther than the margin from the polyline that differ at all from the earlier frame.
    static int ChangedAwayFrom(const Bitmap& now, const Bitmap& before, const std::vector<Vector2>& polyline,
                               float margin) {
        int changed = 0;
        for (int y = 0; y < now.height; ++y)
            for (int x = 0; x < now.width; ++x)
                if (ColourDifference(now, before, x, y) != 0 &&
                    DistanceToPolyline({x + 0.5f, y + 0.5f}, polyline) > margin)
                    ++changed;
        return changed;
    }

    std::unique_ptr<engine::Display> display;
};

TEST_F(WindowDraw, InkAppearsUnderTheCursorOnTheFrameTheMouseMovesThere) {
    ASSERT_TRUE(display) << "no window could be opened";
    Bitmap background;
    for (int i = 0; i < 3; ++i) background = Frame();  // the window settles: mapping, focus, the pointer entering
    ASSERT_EQ(background.width, display->width());
    ASSERT_EQ(background.height, display->height());

    // Gentle bends, so joins stay inside the line's width.
    const std::vector<Vector2> cursor{{320, 420}, {480, 360}, {640, 380}, {800, 320}, {960, 360}};
    Post(InputEvent::Kind::MouseMove, cursor[0]);
    Post(InputEvent::Kind::MouseDown, cursor[0]);
    Frame();
    ASSERT_EQ(Lines().size(), 1u) << "the press begins a line";
    engine::LineRenderer* renderer = RendererOf(Lines()[0]);
    ASSERT_EQ(renderer->positionCount(), 1) << "the press samples the cursor at once";
    Vector2 first = renderer->GetPosition(0).xy();
    EXPECT_NEAR(first.x, WorldUnder(cursor[0]).x + kOffset.x, 1e-3f);
    EXPECT_NEAR(first.y, WorldUnder(cursor[0]).y + kOffset.y, 1e-3f);

    const float scale = PixelsPerPoint();
    const float margin = LineHalfWidthInPixels() + 6;
    std::vector<Vector2> stroke{PixelOf(first)};  // where ink may be, in pixels
    for (size_t k = 1; k < cursor.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "move " << k);
        Post(InputEvent::Kind::MouseMove, cursor[k]);
        Bitmap shot = Frame();

        ASSERT_EQ(renderer->positionCount(), int(k) + 1) << "one point per frame the mouse moved";
        Vector2 last = renderer->positions().back().xy();
        EXPECT_NEAR(last.x, WorldUnder(cursor[k]).x, 1e-3f) << "the last point is under the cursor";
        EXPECT_NEAR(last.y, WorldUnder(cursor[k]).y, 1e-3f) << "the last point is under the cursor";

        Vector2 tip = cursor[k] * scale;
        Vector2 back = (cursor[k - 1] - cursor[k]).Normalized();
        for (float behind : {3.0f, 8.0f, 40.0f}) {
            Vector2 p = tip + back * (behind * scale);
            EXPECT_GT(ColourDifference(shot, background, int(p.x), int(p.y)), 60)
                << "no road ink " << behind << " points behind the cursor at " << p.x << "," << p.y;
        }
        stroke.push_back(tip);
        EXPECT_EQ(ChangedAwayFrom(shot, background, stroke, margin), 0) << "pixels changed away from the stroke";
    }

    Post(InputEvent::Kind::MouseUp, cursor.back());
    Frame();
    EXPECT_FALSE(lines->isMousePressed);
    Post(InputEvent::Kind::MouseMove, {480, 200});
    Bitmap after = Frame();
    EXPECT_EQ(renderer->positionCount(), int(cursor.size())) << "no ink once the button is up";
    EXPECT_EQ(ChangedAwayFrom(after, background, stroke, margin), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace velmora_test
