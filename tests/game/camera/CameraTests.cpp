/*
 * Places cameras and cars, steps frames and compares the camera's position or size with values
 * worked out by hand. The follow component takes its offset from the car in the first frame that
 * has both, so tests step once before moving the car with MoveCar. The other tests cover the view
 * size set from test parameters, a transform that tracks another, and the manager's camera lookup.
 */
#include "engine/app/EngineComponents.h"
#include "engine/assets/Resources.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/startup/GameComponents.h"
#include "game/core/GameManager.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraSizeSetter.h"
#include "game/camera/FollowTarget.h"
#include "game/camera/FollowTransform.h"
#include "tests/support/EngineTest.h"

#include <optional>
#include <string>

namespace velmora_test {
namespace {

using engine::Vector3;
using velmora::FollowTarget;

// A 1280x720 screen and a camera of size 10 at (0, 0, -10): the view spans y -10 .. 10.
class CameraTest : public EngineTest {
protected:
    // The preferences are opened in the test's own data directory, so nothing stored elsewhere
    // affects a test or is changed by it.
    CameraTest() {
        engine::Prefs::Open(dataDir.path());
        engine::RegisterEngineComponents();
        velmora::RegisterGameComponents();
        engine::Screen::SetSize(1280, 720);
        engine::Resources::SetRoot(ResourceDir());
    }
    ~CameraTest() override {
        // The engine is torn down first, so its objects go while the preferences are still open.
        engine.reset();
        engine::Prefs::Close();
    }

    engine::Camera* MakeCamera(Vector3 at = {0, 0, -10}) {
        engine::GameObject* view = engine::GameObject::Create("Main Camera");
        view->tag = "MainCamera";
        view->transform().SetPosition(at);
        auto* camera = view->AddComponent<engine::Camera>();
        camera->orthographicSize = 10;
        return camera;
    }
    // No test hands this car to FollowTarget, which has to find it by itself.
    engine::GameObject* MakeCar(Vector3 at) {
        engine::GameObject* car = engine::GameObject::Create("Car");
        car->tag = "Car";
        car->transform().SetPosition(at);
        return car;
    }
    // Steps one frame after the move, so the camera has already reacted when the caller reads its
    // position.
    void MoveCar(engine::GameObject* car, float x, float y) {
        car->transform().SetPosition({x, y, 0});
        Step(1);
    }
};

TEST_F(CameraTest, TheCameraFollowsRightOnlyAndWaitsForARollingCar) {
    engine::Camera* camera = MakeCamera({2, 0, -10});
    engine::GameObject* car = MakeCar({-3, 0, 0});
    auto* follow = camera->gameObject()->AddComponent<FollowTarget>();
    Step(1);
    // The offset is camera minus car at the start: 2 - (-3) = 5 across and -10 in depth.
    EXPECT_EQ(follow->positionDiff, (Vector3{5, 0, -10}));

    // The camera's goal is the car's x plus 5, taken only when it lies further right. Car at 4
    // gives 9; at 1 and 3.5 the goals 6 and 8.5 are behind 9, so the camera holds; at 6 it moves
    // on to 11.
    MoveCar(car, 4, 0);
    EXPECT_FLOAT_EQ(camera->transform().position().x, 9);
    MoveCar(car, 1, 0);
    EXPECT_FLOAT_EQ(camera->transform().position().x, 9) << "waits while the car rolls back";
    MoveCar(car, 3.5f, 0);
    EXPECT_FLOAT_EQ(camera->transform().position().x, 9);
    MoveCar(car, 6, 0);
    EXPECT_FLOAT_EQ(camera->transform().position().x, 11) << "resumes past its old offset";
    EXPECT_FLOAT_EQ(camera->transform().position().z, -10);
    EXPECT_EQ(follow->newPosition, camera->transform().position());

    // Back to where the camera stood at the start, although the car is still at 6.
    follow->ResetPosition();
    EXPECT_EQ(camera->transform().position(), (Vector3{2, 0, -10}));
    EXPECT_EQ(follow->newPosition, follow->initialPosition);
}

TEST_F(CameraTest, TheCameraMovesVerticallyOnlyNearTheViewsEdges) {
    struct Case {
        const char* name;
        float carY;
        float cameraY;  // after the frame
    };
    // Bottom band edge: -10 + 10 = 0; top band edge: 10 - 5 = 5.
    const Case cases[] = {
        {"inside the band", 3, 0},
        {"just above the bottom band", 0.5f, 0},
        {"falling into a valley", -4, -4},
        {"near the top", 8, 3},
    };
    // The camera moves by as much as the car is past a band edge. At -4 the car is 4 below the
    // bottom edge 0, so the camera goes to -4; at 8 it is 3 above the top edge 5, so the camera
    // goes to 3. The car starts at 3, inside the band, so the first frame leaves y alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Camera* camera = MakeCamera();
        engine::GameObject* car = MakeCar({0, 3, 0});
        camera->gameObject()->AddComponent<FollowTarget>();
        Step(1);
        MoveCar(car, 0, c.carY);
        EXPECT_FLOAT_EQ(camera->transform().position().y, c.cameraY);
        // Both go at once, so that the next case cannot pick up this one's camera or car.
        engine::DestroyImmediate(camera->gameObject());
        engine::DestroyImmediate(car);
    }
}

TEST_F(CameraTest, WithoutVerticalFollowOnlyXChanges) {
    engine::Camera* camera = MakeCamera();
    engine::GameObject* car = MakeCar({0, 3, 0});
    auto* follow = camera->gameObject()->AddComponent<FollowTarget>();
    follow->followOnYAxis = false;
    Step(1);
    // A car at -20 is far below the view and would drag the camera down if the vertical follow
    // were on.
    MoveCar(car, 2, -20);
    EXPECT_EQ(camera->transform().position(), (Vector3{2, 0, -10}));
}

TEST_F(CameraTest, ACarPlacedAfterTheCameraStartsIsPickedUp) {
    engine::Camera* camera = MakeCamera({4, 0, -10});
    camera->gameObject()->AddComponent<FollowTarget>();
    // The component runs for two frames with no car to follow and must get through them.
    Step(2);
    engine::GameObject* car = MakeCar({0, 3, 0});
    // The offset is taken in this frame: 4 - 0 = 4, so a car at 2 puts the camera at 6.
    Step(1);
    MoveCar(car, 2, 3);
    EXPECT_FLOAT_EQ(camera->transform().position().x, 6);
}

TEST_F(CameraTest, TheTestValuesSetTheViewSize) {
    struct Case {
        const char* name;
        std::optional<std::string> size, posX;
        float expectedSize, expectedX;
    };
    // The offset counts only together with a usable size: in the "zero" and "none" rows the "3" is
    // ignored, and both size and position stay as they were.
    const Case cases[] = {
        {"size and offset", "8", "3", 8, 3},
        {"size alone", "7", std::nullopt, 7, 0},
        {"zero", "0", "3", 10, 0},
        {"negative", "-2", std::nullopt, 10, 0},
        {"none", std::nullopt, "3", 10, 0},
    };
    velmora::GameManager::Instance();
    Step(1);  // the settings are read when the manager starts
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& parameters = velmora::GameManager::Instance()->firebaseSettings.ABTestParameters;
        parameters.clear();
        if (c.size) parameters.push_back({"CameraSize", *c.size});
        if (c.posX) parameters.push_back({"CameraPosX", *c.posX});
        engine::GameObject* view = engine::GameObject::Create("Camera");
        auto* camera = view->AddComponent<engine::Camera>();
        camera->orthographicSize = 10;
        view->AddComponent<velmora::CameraSizeSetter>();
        // No frame is stepped, so the size must be applied while the component is being added; the
        // parameters therefore have to be in place before that.
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.expectedSize);
        EXPECT_FLOAT_EQ(view->transform().position().x, c.expectedX);
        engine::DestroyImmediate(view);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(CameraTest, FollowTransformTracksInThePlane) {
    engine::GameObject* leader = engine::GameObject::Create("Leader");
    leader->transform().SetPosition({3, 4, 7});
    leader->transform().SetRotation(30);
    for (bool turn : {false, true}) {
        SCOPED_TRACE(turn);
        engine::GameObject* follower = engine::GameObject::Create("Follower");
        follower->transform().SetPosition({0, 0, -2});
        auto* follow = follower->AddComponent<velmora::FollowTransform>();
        follow->tracking_transform = leader;
        follow->rotation = turn;
        Step(1);
        // Only x and y are taken from the leader: the follower keeps its own z of -2, not the
        // leader's 7. The rotation of 30 is copied only when asked for.
        EXPECT_EQ(follower->transform().position(), (Vector3{3, 4, -2}));
        EXPECT_FLOAT_EQ(follower->transform().rotation(), turn ? 30 : 0);
    }
}

TEST_F(CameraTest, TheManagerLooksTheCameraUpAgainOnceItIsGone) {
    engine::Camera* first = MakeCamera();
    velmora::CameraManager* manager = velmora::CameraManager::Instance();
    EXPECT_EQ(manager->MainCamera(), first);
    engine::DestroyImmediate(first->gameObject());
    // With the camera destroyed the manager must answer null, not the old pointer, and it must not
    // settle on that answer: the next call finds the new camera.
    EXPECT_EQ(manager->MainCamera(), nullptr);
    engine::Camera* second = MakeCamera();
    EXPECT_EQ(manager->MainCamera(), second);
    Step(1);
    EXPECT_TRUE(manager->IsReady());
}

}  // namespace
}  // namespace velmora_test
