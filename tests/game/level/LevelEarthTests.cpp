// Every level's earth goes down past the bottom of any view its drive gives: a car that falls into a pit
// is lost only once it is kFallBelowGround under the lowest road, and the camera keeps it in its view.
#include "engine/assets/Prefab.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/LevelBackgroundController.h"
#include "game/vehicle/CarController.h"
#include "tests/game/level/LevelSceneTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace velmora_test {
namespace {

using namespace velmora;

constexpr float kViewHeight = 18;  // the game scene's camera: an orthographic size of 9

class LevelEarthTest : public LevelSceneTest {};

TEST_F(LevelEarthTest, EveryLevelsEarthReachesBelowTheLowestViewOfAFall) {
    for (int levelId = 1; levelId <= 45; ++levelId) {
        SCOPED_TRACE("level " + std::to_string(levelId));
        engine::GameObject* terrain = engine::Instantiate(LevelBackgroundController::TerrainPath(levelId), nullptr);
        ASSERT_NE(terrain, nullptr);
        Step();
        float road = std::numeric_limits<float>::infinity(), earth = road;
        for (engine::Collider2D* c : terrain->GetComponentsInChildren<engine::Collider2D>())
            if (!c->isTrigger) road = std::min(road, c->bounds().yMin());
        for (engine::MeshRenderer* m : terrain->GetComponentsInChildren<engine::MeshRenderer>()) earth = std::min(earth, m->WorldBounds().yMin());
        ASSERT_LT(road, std::numeric_limits<float>::infinity());
        EXPECT_LE(earth, road - CarController::kFallBelowGround - kViewHeight);
        engine::DestroyImmediate(terrain);
    }
}

}  // namespace
}  // namespace velmora_test
