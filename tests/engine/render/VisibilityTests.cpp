/*
 * Checks when a sprite counts as seen. The fixture sets up one camera, and one sprite whose
 * listener records each notice in order. A test moves or changes an object and then calls Step,
 * since visibility is worked out during a frame and not at the moment of the change. The recorded
 * list then has to match in full, so a repeated or missing notice fails as well.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

struct VisibilityLog : Component, VisibilityListener {
    std::vector<std::string> events;
    void OnBecameVisible() override { events.push_back("visible"); }
    void OnBecameInvisible() override { events.push_back("invisible"); }
};

class Visibility : public velmora_test::EngineTest {
protected:
    Visibility() {
        Screen::SetSize(400, 200);
        auto* cam = GameObject::Create("Camera");
        camera = cam->AddComponent<Camera>();
        // The size is half the view's height. The 400 by 200 screen is twice as wide as high, so
        // half the width is 5 * 2 = 10.
        camera->orthographicSize = 5;  // sees x -10..10, y -5..5
        item = GameObject::Create("Item");
        renderer = item->AddComponent<SpriteRenderer>();
        renderer->sprite = Sprite::Create(nullptr, {0, 0, 100, 100});  // 1 x 1 unit
        watcher = item->AddComponent<VisibilityLog>();
    }
    Camera* camera;
    GameObject* item;
    SpriteRenderer* renderer;
    VisibilityLog* watcher;
};

TEST_F(Visibility, NoticesFollowTheCameraView) {
    Step();
    EXPECT_TRUE(renderer->isVisible());
    item->transform().SetPosition({12, 0, 0});
    Step();
    // The position 10.4 is itself past the view's edge at 10, so this passes only if the sprite's
    // extent is tested and not its origin.
    item->transform().SetPosition({10.4f, 0, 0});  // its left half is still in view
    Step();
    camera->transform().SetPosition({30, 0, -10});
    Step(2);
    EXPECT_EQ(watcher->events, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}));
    EXPECT_FALSE(renderer->isVisible());
}

TEST_F(Visibility, DisablingTheRendererOrLeavingTheCullingMaskHidesIt) {
    Step();
    renderer->SetEnabled(false);
    Step();
    renderer->SetEnabled(true);
    Step();
    item->layer = 5;
    // Clears just the bit of layer 5, so the camera still draws the other layers.
    camera->cullingMask = ~(1u << 5);
    Step();
    EXPECT_EQ(watcher->events, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}));
}

TEST_F(Visibility, AnyCameraCounts) {
    item->transform().SetPosition({50, 0, 0});
    Step();
    EXPECT_TRUE(watcher->events.empty());
    auto* second = GameObject::Create("Second")->AddComponent<Camera>();
    second->transform().SetPosition({50, 0, -10});
    Step();
    EXPECT_EQ(watcher->events, std::vector<std::string>{"visible"});
}

TEST_F(Visibility, AFrameThatDrawsNothingTestsOnlyListenedRenderers) {
    // It shares the sprite of the watched item and stands in view too. The one difference is the
    // listener, which explains the two answers below.
    auto* unheard = GameObject::Create("Unheard")->AddComponent<SpriteRenderer>();
    unheard->sprite = renderer->sprite;
    Step();  // no device: nothing draws
    EXPECT_TRUE(renderer->isVisible());
    EXPECT_FALSE(unheard->isVisible());
    EXPECT_EQ(watcher->events, std::vector<std::string>{"visible"});
    auto* late = unheard->gameObject()->AddComponent<VisibilityLog>();
    Step();
    EXPECT_EQ(late->events, std::vector<std::string>{"visible"}) << "a listener added later is heard";
}

}  // namespace
