/*
 * Checks an orthographic camera's conversions between pixels and world units, its visible
 * rectangle, and which camera counts as the main one. The tests set the screen size themselves
 * because it is global and the expected numbers depend on it.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class CameraTest : public velmora_test::EngineTest {
protected:
    Camera* MakeCamera(const char* name, Vector3 at, float size) {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* c = go->AddComponent<Camera>();
        c->orthographicSize = size;
        return c;
    }
};

TEST_F(CameraTest, ConvertsBetweenScreenAndWorld) {
    Screen::SetSize(800, 600);
    // The size is half the visible height, so 600 pixels cover 6 units.
    Camera* cam = MakeCamera("Cam", {10, 5, -10}, 3);  // 100 pixels per unit
    EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), 100);
    struct Case {
        Vector2 screen, world;
    } cases[] = {{{400, 300}, {10, 5}}, {{0, 0}, {6, 2}}, {{800, 600}, {14, 8}}, {{450, 250}, {10.5f, 4.5f}}};
    // Screen y grows upwards: (450, 250) lies 50 pixels right of and 50 below the centre (400,
    // 300), which gives the world point (10.5, 4.5).
    for (const Case& c : cases) {
        // The z of 10 is the distance from the camera, which stands at -10, so the point lands at
        // 0.
        Vector3 w = cam->ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, 0, 1e-5f);
        Vector3 s = cam->WorldToScreenPoint({c.world.x, c.world.y, 0});
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    }
    Rect view = cam->ViewRect();
    EXPECT_FLOAT_EQ(view.height, 6);
    EXPECT_NEAR(view.width, 8, 1e-5f);
    // The left edge is the camera's 10 minus half the width of 8.
    EXPECT_NEAR(view.x, 6, 1e-5f);
}

TEST_F(CameraTest, PortraitScreensSeeNarrowerViews) {
    Screen::SetSize(720, 1280);
    Camera* cam = MakeCamera("Cam", {}, 8);
    // The height stays 16 whatever the screen's shape; the width follows the aspect and comes to
    // 9.
    EXPECT_NEAR(cam->ViewRect().width, 16 * 720.0f / 1280.0f, 1e-4f);
    EXPECT_NEAR(cam->aspect(), 0.5625f, 1e-5f);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirst) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("A", {}, 5);
    Camera* tagged = MakeCamera("B", {}, 5);
    EXPECT_EQ(Camera::main(), first);
    tagged->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), tagged);
    // A disabled camera does not count even with the tag. Once the first is destroyed as well,
    // only this disabled one is left and the answer is null.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    DestroyImmediate(first->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
