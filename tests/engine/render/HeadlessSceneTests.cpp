// A small scene drawn by the software renderer on an off-screen surface, checked pixel by pixel.
#include "engine/assets/Prefab.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/sdl/Display.h"
#include "tests/engine/render/TestScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDisplay.h"

#include <fstream>

using namespace engine;
using namespace velmora_test;

namespace {

// Opens a 320x240 off-screen display for each test. PX, PY and ExpectTestScene assume exactly that
// size, so the three change together.
class HeadlessScene : public velmora_test::EngineTest {
protected:
    HeadlessScene() {
        // Set here as well as in BuildTestScene, for tests that load resources without building
        // the scene.
        Resources::SetRoot(RENDER_TEST_DATA);
        display = OpenHeadlessDisplay(*engine, 320, 240);
    }
    // The display was opened on the base fixture's engine, and this body runs before the base
    // destructor, so it is gone first.
    ~HeadlessScene() override { display.reset(); }

    void BuildScene() { BuildTestScene(RENDER_TEST_DATA); }

    std::unique_ptr<Display> display;
};

TEST_F(HeadlessScene, DrawsSpritesLineMeshAndText) {
    // Opening the display can give null; the assertion ends the test before it is dereferenced.
    ASSERT_TRUE(display);
    BuildScene();
    Step();
    ExpectTestScene(display->device().ReadPixels());
    // Tiles cut from one texture have to share batches. One batch per tile would already cost 4
    // for the line and 3 for the mesh, 11 with three sprites and the text.
    EXPECT_LE(RenderModule::Get().stats().batches, 10);
}

TEST_F(HeadlessScene, SameSceneSamePixels) {
    ASSERT_TRUE(display);
    BuildScene();
    Step();
    Bitmap first = display->device().ReadPixels();
    Step();
    Bitmap second = display->device().ReadPixels();
    // Nothing in the scene moves, so the second frame has to match the first byte for byte, with
    // no tolerance.
    EXPECT_TRUE(first.rgba == second.rgba);
}

TEST_F(HeadlessScene, ScreenshotIsAPngOfTheFrame) {
    ASSERT_TRUE(display);
    BuildScene();
    Step();
    auto file = dataDir.path() / "shot.png";
    ASSERT_TRUE(display->Screenshot(file));
    auto shot = Texture::LoadFile(file);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 320);
    EXPECT_EQ(shot->height(), 240);
    Bitmap pixels = shot->PixelsAt(0);
    // The same red corner that ExpectTestScene probes, at pixel (20, 20). PNG is lossless, so
    // exact values are expected.
    Rgb c = At(pixels, PX(-1.4f), PY(1.0f));
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 0);
}

TEST_F(HeadlessScene, SpriteSettingsComeFromTheSvg) {
    ASSERT_TRUE(display);
    auto sprite = Resources::Load<Sprite>("pivot");
    ASSERT_TRUE(sprite);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 25);
    EXPECT_FLOAT_EQ(sprite->pivot.y, 0);
    // Bounds are in world units: 2 by 0.8 at 25 pixels per unit is 50 by 20 pixels. A pivot at the
    // bottom middle puts the left edge at -1 and the lower edge at 0.
    Rect b = sprite->LocalBounds();
    EXPECT_FLOAT_EQ(b.x, -1);
    EXPECT_FLOAT_EQ(b.y, 0);
    EXPECT_FLOAT_EQ(b.width, 2);
    EXPECT_FLOAT_EQ(b.height, 0.8f);
}

TEST_F(HeadlessScene, BrokenImageIsLoggedAndDrawsNothing) {
    ASSERT_TRUE(display);
    auto bad = dataDir.path() / "bad.svg";
    {
        // The temporary stream is destroyed at the end of this statement, which closes the file
        // before it is loaded.
        std::ofstream(bad) << "<svg this is not xml";
    }
    Resources::SetRoot(dataDir.path());
    // A file that can't be parsed and a name without a file both give null and an error in the
    // log, with different messages.
    EXPECT_EQ(Resources::Load<Sprite>("bad"), nullptr);
    EXPECT_TRUE(log.Contains("bad.svg", LogLevel::Error));
    EXPECT_EQ(Resources::Load<Sprite>("missing"), nullptr);
    EXPECT_TRUE(log.Contains("Resource not found: missing", LogLevel::Error));
}

}  // namespace

namespace {

TEST_F(HeadlessScene, DebugOverlayDrawsTheRegisteredShapes) {
    ASSERT_TRUE(display);
    BuildScene();
    RenderModule& render = RenderModule::Get();
    render.SetDebugDrawSource([](DebugShapes& shapes) {
        shapes.lines.push_back({{-1.6f, -0.45f}, {1.6f, -0.45f}, {1, 0, 1, 1}});
        shapes.circles.push_back({{1.2f, 0.6f}, 0.2f, {1, 0, 1, 1}});
    });
    Step();
    // World y -0.45 lies in the gap between the line, which ends at -0.4, and the mesh, which
    // starts at -0.5. Background here proves that registering a source draws nothing by itself.
    ExpectColor(display->device().ReadPixels(), PX(0), PY(-0.45f), {26, 26, 26}, "overlay hidden");
    render.ToggleDebugOverlay();
    Step();
    Bitmap frame = display->device().ReadPixels();
    // Thin outlines: look for them in a few pixels around where they should be.
    auto magentaNear = [&](int cx, int cy) {
        int n = 0;
        for (int x = cx - 3; x <= cx + 3; ++x)
            for (int y = cy - 3; y <= cy + 3; ++y) n += At(frame, x, y).r > 200 && At(frame, x, y).b > 200 && At(frame, x, y).g < 60;
        return n;
    };
    EXPECT_GT(magentaNear(PX(0), PY(-0.45f)), 6) << "debug line";
    // The circle's rightmost point: centre 1.2 plus radius 0.2.
    EXPECT_GT(magentaNear(PX(1.4f), PY(0.6f)), 2) << "debug circle";
    // Red and green must both be high, so the red and green sprites reaching into this strip don't
    // count; the scene's text starts further right, at x = 240.
    int bright = 0;  // the frame-time read-out along the top
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 24; ++y) bright += At(frame, x, y).r > 200 && At(frame, x, y).g > 200 ? 1 : 0;
    EXPECT_GT(bright, 20);
}

TEST_F(HeadlessScene, DocumentsSetRenderComponentFields) {
    // The document names components by type, so the types are registered before it is read and
    // instantiated.
    RegisterRenderTypes();
    auto prefab = Prefab::FromText(R"({"name": "Road", "components": [
        {"type": "SpriteRenderer", "sprite": "square", "sortingOrder": 3, "flipX": true,
         "colorShift": {"enabled": true, "hue": 90}},
        {"type": "LineRenderer", "widthMultiplier": 0.5, "textureMode": "Stretch", "positions": [[0, 0, -3], [2, 1, -3]]}
    ]})", "test document");
    ASSERT_TRUE(prefab);
    GameObject* go = Instantiate(*prefab);
    ASSERT_TRUE(go);
    auto* sprite = go->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->sortingOrder, 3);
    EXPECT_TRUE(sprite->flipX);
    EXPECT_TRUE(sprite->colorShift.enabled);
    EXPECT_FLOAT_EQ(sprite->colorShift.hue, 90);
    EXPECT_TRUE(sprite->sprite);
    auto* line = go->GetComponent<LineRenderer>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->textureMode, LineTextureMode::Stretch);
    ASSERT_EQ(line->positionCount(), 2);
    // A three-number array becomes a Vector3, z included.
    EXPECT_EQ(line->GetPosition(1), (Vector3{2, 1, -3}));
}

}  // namespace
