// What a drive shows behind the car on each map: its own background only, a sky over the whole view, and
// under the sky (deep in a pit) the camera clearing to the map's hills colour rather than another map's.
#include "engine/json/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/dev/AutoplaySession.h"
#include "tests/game/endless/EndlessTest.h"

#include <gtest/gtest.h>

namespace endless_test {
namespace {

using namespace velmora;

// Drives each map in a tall and a wide view and samples the picture at intervals while the game
// scene is active. Each entry ties a map to the name of its background object and to the colour
// its camera clears to. A sample checks the clear colour, finds the map's own sky by its path in
// the scene and compares the sky's bounds with the camera's view.
struct MapLook {
    const char* map;
    const char* background;
    engine::Color32 clear;
};

class MapBackgroundTest : public EndlessTest, public ::testing::WithParamInterface<MapLook> {};

TEST_P(MapBackgroundTest, ItsSkyCoversTheViewAndTheCameraClearsToItsHills) {
    // A sky wide enough for the tall view could still leave the sides of the wide one bare, so
    // both are tried.
    struct Shape {
        const char* what;
        int width, height;
    } shapes[] = {{"a phone", 720, 1280}, {"a desktop window", 1280, 720}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.what);
        // Set before loading, so the scenes come up in this shape.
        engine::Screen::SetSize(shape.width, shape.height);
        engine->LoadSceneNow("Loading");
        engine::Ref<AutoplaySession> session = AutoplaySession::Begin();
        session->endlessMap = GetParam().map;
        int checked = 0;
        // 1200 frames sampled at every 30th give 40 samples at the most, and loading uses up some
        // of them.
        for (int frame = 0; frame < 20 * 60 && session; ++frame) {
            Step();
            engine::Camera* camera = engine::Camera::main();
            if (engine->ActiveSceneName() != "GameScene" || !camera || frame % 30) continue;
            ASSERT_EQ(GameManager::Instance()->mapType, *engine::EnumFromName<MapType>(GetParam().map));
            EXPECT_EQ(engine::Color32::From(camera->backgroundColor), GetParam().clear);
            engine::GameObject* sky = engine->Find(std::string("MapBackground/") + GetParam().background + "/Sky");
            ASSERT_NE(sky, nullptr) << "the map's own background is kept";
            // The left, right and top edges are compared but not the bottom, since below the sky
            // the clear colour is what shows.
            engine::Rect shown = sky->GetComponent<engine::SpriteRenderer>()->WorldBounds(), view = camera->ViewRect();
            EXPECT_LE(shown.x, view.x) << "at frame " << frame;
            EXPECT_GE(shown.xMax(), view.xMax()) << "at frame " << frame;
            EXPECT_GE(shown.yMax(), view.yMax()) << "at frame " << frame;
            ++checked;
        }
        // A drive that never reached the game scene would make no checks, and this turns that into
        // a failure.
        EXPECT_GT(checked, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, MapBackgroundTest,
                         ::testing::Values(MapLook{"Earth", "EarthBackground", {0x7F, 0xB7, 0x7E, 255}},
                                           MapLook{"Mars", "MarsBackground", {0xC9, 0x73, 0x4D, 255}},
                                           MapLook{"StoneAge", "StoneAgeBackground", {0x9C, 0x91, 0x84, 255}},
                                           MapLook{"Endless", "EndlessBackground", {0x45, 0x48, 0x80, 255}}),
                         [](const auto& info) { return std::string(info.param.map); });

}  // namespace
}  // namespace endless_test
