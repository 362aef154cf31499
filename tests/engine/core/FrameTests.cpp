/*
 * Pins down the order of work inside one engine frame and how game time relates to real time. A
 * module and a component write a word into a shared event list from their callbacks, and the tests
 * compare or count those words after stepping the engine. The fixture owns the list and points the
 * global at it for the length of a test. The last test checks that scripted touches are in place
 * before components update.
 */
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using velmora_test::EngineTest;

namespace {

// Set by FrameTest and null outside it. The callbacks below write through it unchecked, so a Probe
// or Phases may run only under that fixture.
std::vector<std::string>* trace = nullptr;

struct Probe : EngineModule {
    void BeginFrame() override { trace->push_back("input"); }
    void FixedStep(float) override { trace->push_back("physics"); }
    void AfterLateUpdate() override { trace->push_back("tweens"); }
    void Render() override { trace->push_back("render"); }
    void EndFrame() override { trace->push_back("end"); }
};

struct Phases : Component {
    void FixedUpdate() override { trace->push_back("FixedUpdate"); }
    void Update() override { trace->push_back("Update"); }
    void LateUpdate() override { trace->push_back("LateUpdate"); }
    // This writes to the list too, so a test must destroy its Phases object before the fixture
    // goes away.
    void OnDestroy() override { trace->push_back("destroyed"); }
    // The loop has no exit; the routine ends when its object is destroyed.
    Routine Due() {
        for (;;) {
            co_await Wait::NextFrame();
            trace->push_back("routine");
        }
    }
    Routine AtEnd() {
        for (;;) {
            co_await Wait::EndOfFrame();
            trace->push_back("endOfFrame");
        }
    }
};

class FrameTest : public EngineTest {
protected:
    FrameTest() { trace = &events; }
    ~FrameTest() override { trace = nullptr; }
    std::vector<std::string> events;
};

TEST_F(FrameTest, OneFrameRunsInTheEngineOrder) {
    engine->AddModule<Probe>();
    auto* p = GameObject::Create("p")->AddComponent<Phases>();
    p->StartRoutine(p->Due());
    p->StartRoutine(p->AtEnd());
    Step();  // Start runs; the end-of-frame wait began this frame
    events.clear();
    // The destroy is deferred, so the object still goes through the whole frame, and "destroyed"
    // comes after the end-of-frame wait.
    Destroy(p->gameObject());
    Step();
    EXPECT_THAT(events, ::testing::ElementsAre("input", "FixedUpdate", "physics", "Update", "routine", "LateUpdate",
                                               "tweens", "render", "endOfFrame", "destroyed", "end"));
}

TEST_F(FrameTest, FixedStepsFollowGameTime) {
    struct Case {
        float scale;
        int frames;
        int fixedSteps;
    };
    // At scale 1 there is one fixed step per frame. At 0.5 a frame adds half a step of game time,
    // so 60 frames give 30 steps; at 2 each frame has to run two.
    for (Case c : {Case{1, 60, 60}, Case{0.5f, 60, 30}, Case{0, 60, 0}, Case{2, 60, 120}}) {
        auto* p = GameObject::Create("p")->AddComponent<Phases>();
        // Lets the component start at normal speed, and the clear drops this frame's events from
        // the count.
        Step();
        events.clear();
        Time::SetTimeScale(c.scale);
        Step(c.frames);
        EXPECT_EQ(std::count(events.begin(), events.end(), "FixedUpdate"), c.fixedSteps) << c.scale;
        // The clock carries over to the next case, whose first Step expects normal speed.
        Time::SetTimeScale(1);
        DestroyImmediate(p->gameObject());
    }
}

TEST_F(FrameTest, TimeAdvancesScaledAndUnscaled) {
    Time::SetTimeScale(0.5f);
    // 60 frames of 1/60 second are one real second, but half a second of game time at 1/120 per
    // frame.
    Step(60);
    EXPECT_NEAR(Time::time(), 0.5, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-6);
    EXPECT_NEAR(Time::deltaTime(), 1.0 / 120.0, 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0 / 60.0, 1e-6);
    EXPECT_EQ(Time::frameCount(), 60u);
}

TEST_F(FrameTest, DelayedDestroyUsesGameTime) {
    Ref<GameObject> go = GameObject::Create("later");
    Destroy(go.Get(), 1.0f);
    StepSeconds(0.9);
    EXPECT_TRUE(go);
    // This makes 1.1 seconds in total, past the delay of 1 second.
    StepSeconds(0.2);
    EXPECT_FALSE(go);
}

}  // namespace

namespace {

struct TouchReader : Component {
    std::vector<engine::TouchPhase> phases;
    void Update() override {
        if (engine::Input::touchCount() > 0) phases.push_back(engine::Input::GetTouch(0).phase);
    }
};

TEST_F(FrameTest, ScriptedFingersArriveBeforeUpdate) {
    auto* reader = GameObject::Create("reader")->AddComponent<TouchReader>();
    Step();  // the reader starts
    Script().Press({10, 10}).MoveTo({20, 10}).Release();
    // The script takes three frames; in the fourth there is no touch, so the reader adds nothing.
    Step(4);
    EXPECT_EQ(reader->phases, (std::vector<engine::TouchPhase>{engine::TouchPhase::Began, engine::TouchPhase::Moved,
                                                                 engine::TouchPhase::Ended}));
}

}  // namespace
