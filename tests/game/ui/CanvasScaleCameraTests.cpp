// The garage's camera under its expanding canvas: a phone taller than 9:16 sees more height at the same
// width, so the car and the wall keep their places around the interface; wider screens keep the view's
// height, as the canvas does.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/ui/CanvasScaleCamera.h"
#include "tests/support/EngineTest.h"

using velmora::CanvasScaleCamera;

namespace {

struct ShapeCase {
    engine::Vector2 screen;
    float orthographicSize;
};

TEST(CanvasScaleCameraShape, ATallerPhoneSeesMoreHeightAndAWiderScreenKeepsItsHeight) {
    const ShapeCase cases[] = {
        {{720, 1280}, 5}, {{1080, 1920}, 5}, {{1080, 2400}, 6.25f}, {{1080, 2160}, 5.625f},
        {{1280, 720}, 5}, {{1920, 1080}, 5}, {{0, 0}, 5},
    };
    for (const ShapeCase& c : cases)
        EXPECT_NEAR(CanvasScaleCamera::OrthographicSizeFor(5, c.screen, {720, 1280}), c.orthographicSize, 1e-4f)
            << c.screen.x << "x" << c.screen.y;
}

class CanvasScaleCameraTest : public velmora_test::EngineTest {};

TEST_F(CanvasScaleCameraTest, TheCameraFollowsTheScreenFromItsOwnSize) {
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographicSize = 4;
    object->AddComponent<CanvasScaleCamera>();
    engine::Screen::SetSize(1080, 2400);
    Step();
    EXPECT_NEAR(camera->orthographicSize, 5, 1e-4f);
    engine::Screen::SetSize(1280, 720);  // turned, or a window resized: back to its own size
    Step();
    EXPECT_NEAR(camera->orthographicSize, 4, 1e-4f);
}

}  // namespace
