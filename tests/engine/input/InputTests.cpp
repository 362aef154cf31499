/*
 * Tests how touches, mouse buttons, keys and text reach game code. Events come either from a
 * script that plays one action after another over the frames, or straight from the test through
 * InputModule::Push. After each Step the tests query Input, or look at a probe component that
 * noted the first touch during its update. Many cases check states that last a single frame, so
 * the number of steps between checks matters.
 */
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Records what a component sees of the first touch every frame.
struct TouchLog : Component {
    // This list and positions grow only in frames with a touch, while counts grows every frame, so
    // their indices do not line up.
    std::vector<TouchPhase> phases;
    std::vector<Vector2> positions;
    std::vector<int> counts;
    void Update() override {
        counts.push_back(Input::touchCount());
        if (Input::touchCount() == 0) return;
        phases.push_back(Input::GetTouch(0).phase);
        positions.push_back(Input::GetTouch(0).position);
    }
};

class InputTest : public velmora_test::EngineTest {
protected:
    // Made before the test body runs, so the probe already sees the first frame that is stepped.
    InputTest() { probe = GameObject::Create("Probe")->AddComponent<TouchLog>(); }
    TouchLog* probe;
};

using P = TouchPhase;

TEST_F(InputTest, AScriptedStrokeGoesThroughEveryPhase) {
    auto script = ScriptedInput::Install();
    script->Press({10, 10}).MoveTo({20, 10}).Wait(1).MoveTo({30, 15}).Release();
    // The five script actions take a frame each, and the sixth frame shows the touch gone.
    Step(6);
    EXPECT_EQ(probe->phases, (std::vector<P>{P::Began, P::Moved, P::Stationary, P::Moved, P::Ended}));
    EXPECT_EQ(probe->positions.back(), (Vector2{30, 15}));
    EXPECT_EQ(probe->counts.back(), 0);  // gone the frame after it ended
    EXPECT_TRUE(script->Finished());
}

TEST_F(InputTest, PathSpreadsPointsEvenlyOverFrames) {
    auto script = ScriptedInput::Install();
    // The path is 200 long, so four frames cover 50 each and turn the corner at the second. With
    // the press before and the release after, that makes six frames.
    script->Drag({{0, 0}, {100, 0}, {100, 100}}, 4);
    Step(6);
    ASSERT_EQ(probe->positions.size(), 6u);
    std::vector<Vector2> want{{0, 0}, {50, 0}, {100, 0}, {100, 50}, {100, 100}, {100, 100}};
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(probe->positions[i].x, want[i].x, 1e-3f) << i;
        EXPECT_NEAR(probe->positions[i].y, want[i].y, 1e-3f) << i;
    }
    EXPECT_EQ(probe->phases.back(), P::Ended);
}

TEST_F(InputTest, ATapWithinOneFrameStillBegins) {
    InputModule& input = InputModule::Get();
    input.Push(InputEvent::Finger(InputEvent::Kind::FingerDown, 7, {5, 5}));
    input.Push(InputEvent::Finger(InputEvent::Kind::FingerUp, 7, {5, 5}));
    // Down and up arrive together, but the end is held back by a frame so that a component still
    // sees Began. The third frame adds nothing.
    Step(3);
    EXPECT_EQ(probe->phases, (std::vector<P>{P::Began, P::Ended}));
}

TEST_F(InputTest, FingersKeepIdsAndTheFirstDownIsFirst) {
    InputModule& input = InputModule::Get();
    using K = InputEvent::Kind;
    input.Push(InputEvent::Finger(K::FingerDown, 1001, {1, 1}));
    Step();
    input.Push(InputEvent::Finger(K::FingerDown, 1002, {2, 2}));
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // The platform's ids 1001 and 1002 are mapped to small numbers from 0 up.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, P::Began);
    // A cancelled touch stays visible for one frame, like an ended one, and frees its id after
    // that.
    input.Push(InputEvent::Finger(K::FingerCancel, 1001, {1, 1}));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, P::Canceled);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // The second finger moves up to index 0 but keeps its id, so game code has to follow a finger
    // by id and not by index.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    input.Push(InputEvent::Finger(K::FingerDown, 1003, {3, 3}));
    Step();
    // Touches are ordered by arrival: the newcomer comes second even though it got the lower id.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);  // the freed id is reused
}

TEST_F(InputTest, TwoFingersTogether) {
    auto script = ScriptedInput::Install();
    using K = InputEvent::Kind;
    // Both presses share one script action, so they land in the same frame.
    script->Together({InputEvent::Finger(K::FingerDown, 0, {1, 1}), InputEvent::Finger(K::FingerDown, 1, {9, 9})});
    Step();
    EXPECT_EQ(Input::touchCount(), 2);
}

TEST_F(InputTest, MouseButtonsAreDownHeldAndUp) {
    auto script = ScriptedInput::Install(ScriptedInput::Pointer::Mouse);
    script->Press({40, 30}).Wait(1).Release();
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{40, 30}));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Step();
    // The button reads as up in this one frame, and is no longer held in it.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Mouse input makes no touch here; a test further down turns that on with mouseAsTouch.
    EXPECT_EQ(Input::touchCount(), 0);
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, BackKeyAndTypedText) {
    auto script = ScriptedInput::Install();
    // The key press takes two frames, down and then up, so the text arrives in the third.
    script->KeyPress(BackKey).Type("ğü");
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Step();
    EXPECT_EQ(Input::inputString(), "ğü");
    Step();
    // Typed text lasts one frame and is then cleared.
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, PointerOverUiAsksTheInstalledQuery) {
    // With no query installed the answer is no.
    EXPECT_FALSE(Input::IsPointerOverUi());
    // The pointer id is handed to the query as given, so 3 hits and -1 does not.
    Input::SetPointerOverUiQuery([](int pointer) { return pointer == 3; });
    EXPECT_TRUE(Input::IsPointerOverUi(3));
    EXPECT_FALSE(Input::IsPointerOverUi(-1));
}

}  // namespace

namespace {

TEST_F(InputTest, MouseCanActAsAFingerWithoutDoublingRealFingers) {
    InputModule& input = InputModule::Get();
    input.mouseAsTouch = true;
    using K = InputEvent::Kind;
    input.Push(InputEvent::Mouse(K::MouseMove, 0, {1, 1}));  // hovering is no touch
    Step();
    input.Push(InputEvent::Mouse(K::MouseDown, 0, {5, 5}));
    Step();
    input.Push(InputEvent::Mouse(K::MouseMove, 0, {8, 5}));
    Step();
    input.Push(InputEvent::Mouse(K::MouseUp, 0, {8, 5}));
    Step();
    EXPECT_EQ(probe->phases, (std::vector<P>{P::Began, P::Moved, P::Ended}));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    InputEvent synthetic = InputEvent::Mouse(K::MouseDown, 0, {5, 5});
    // Marks a mouse event that was derived from a finger. It still works the button but makes no
    // touch, since the finger brings its own and would otherwise count twice.
    synthetic.fromTouch = true;
    input.Push(synthetic);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

}  // namespace
