// A scene change that leaves the world empty starts Box2D afresh: the same scene made again steps exactly as
// it did the first time, whatever came and went before (a replay in the same run depends on it). A world
// still holding a body (something kept across scenes) is left alone.
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

namespace physics_test {
namespace {

class WorldRenewalTest : public PhysicsTest {
protected:
    WorldRenewalTest() {
        engine->SetSceneLoader([](const std::string&) { return true; });
    }
    // Balls dropped onto a slope together: the order Box2D solves their contacts in shows in the low bits.
    std::vector<float> DropAndStep() {
        GameObject* ground = Object("Ground", {0, 0});
        ground->AddComponent<EdgeCollider2D>()->SetPoints(std::vector<Vector2>{{-20, 0}, {0, -2}, {20, 1}});
        std::vector<Rigidbody2D*> balls;
        for (int i = 0; i < 6; ++i) balls.push_back(Ball("Ball", {-3.0f + float(i) * 0.9f, 2.0f + 0.3f * float(i)})->GetComponent<Rigidbody2D>());
        Step(240);
        std::vector<float> poses;
        for (Rigidbody2D* ball : balls) poses.insert(poses.end(), {ball->position().x, ball->position().y, ball->rotation()});
        return poses;
    }
};

TEST_F(WorldRenewalTest, TheSameSceneStepsTheSameAfterOthersCameAndWent) {
    std::vector<float> first = DropAndStep();
    engine->LoadSceneNow("Other");
    for (int i = 0; i < 40; ++i) Crate("Crate", {float(i), 5}, {1, 1});  // ids and tree nodes used and freed
    Step(30);
    engine->LoadSceneNow("Again");
    EXPECT_EQ(world().bodyCount(), 1) << "only the world's anchor";
    EXPECT_EQ(DropAndStep(), first);
}

TEST_F(WorldRenewalTest, AWorldHoldingAKeptBodyIsLeftAsItIs) {
    GameObject* kept = Ball("Kept", {0, 50});
    DontDestroyOnLoad(kept);
    world().SetGravity({0, -3});
    engine->LoadSceneNow("Other");
    Step(2);
    EXPECT_EQ(world().bodyCount(), 2);
    EXPECT_LT(kept->GetComponent<Rigidbody2D>()->velocity().y, 0) << "it still falls in the same world";
    EXPECT_EQ(world().gravity().y, -3);
}

}  // namespace
}  // namespace physics_test
