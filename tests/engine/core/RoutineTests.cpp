/*
 * Tests coroutines run by components: when they start and resume, how they nest, and what ends
 * them. One component holds a set of small routines that append to a list, and the tests start
 * some of them, step the engine and compare the list. Frame numbers in the entries show exactly
 * when a wait ended. A routine belongs to its component, so deactivating or destroying the object
 * stops it, as does an exception or an explicit stop.
 */
#include "engine/core/Engine.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <stdexcept>

using namespace engine;
using velmora_test::EngineTest;

namespace {

struct Runner : Component {
    // Filled by the routines and read as r->log. A plain log in the tests is the fixture's
    // captured engine log.
    std::vector<std::string> log;
    // Lets StopsItself name the routine it runs in; the test has to store the handle before that
    // routine resumes.
    RoutineHandle handle;

    Routine WaitGame(double seconds) {
        co_await Wait::Seconds(seconds);
        // The frame number lets a test check the exact frame in which the wait ended.
        log.push_back("game@" + std::to_string(Time::frameCount()));
    }
    Routine WaitReal(double seconds) {
        co_await Wait::RealSeconds(seconds);
        log.push_back("real@" + std::to_string(Time::frameCount()));
    }
    Routine Child() {
        log.push_back("child begins");
        co_await Wait::NextFrame();
        log.push_back("child ends");
    }
    // Nests two children in turn. The parent goes on in the same frame in which a child ends, so
    // two children with one wait each take two frames.
    Routine Parent() {
        log.push_back("parent begins");
        co_await Child();
        log.push_back("parent resumes");
        co_await Child();  // a finished child does not hold the parent a frame
        log.push_back("parent ends");
    }
    Routine Forever() {
        for (;;) {
            co_await Wait::NextFrame();
            log.push_back("tick");
        }
    }
    Routine StopsItself() {
        co_await Wait::NextFrame();
        StopRoutine(handle);
        log.push_back("after stop");  // the running routine only ends at its next wait
        co_await Wait::NextFrame();
        log.push_back("never");
    }
    Routine DestroysItsObject(bool immediate) {
        co_await Wait::NextFrame();
        immediate ? DestroyImmediate(gameObject()) : Destroy(gameObject());
        // With the immediate form the object is already gone at this point, so the body touches no
        // member after destroying it.
        co_await Wait::NextFrame();
        ADD_FAILURE() << "routine outlived its object";
    }
    Routine Throws() {
        // Waiting first makes the exception surface during a frame rather than inside
        // StartRoutine.
        co_await Wait::NextFrame();
        throw std::runtime_error("boom");
    }
};

using RoutineTest = EngineTest;

Runner* MakeRunner(const char* name = "runner") { return GameObject::Create(name)->AddComponent<Runner>(); }

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScale) {
    struct Case {
        float scale;
        int framesForOneSecond;
    };
    // One game second at scale 0.5 takes two real seconds, so 120 frames instead of 60.
    for (Case c : {Case{1.0f, 60}, Case{0.5f, 120}}) {
        Runner* r = MakeRunner();
        Time::SetTimeScale(c.scale);
        // The frame count runs on from the previous case, so the expected frames are relative to
        // this one.
        uint64_t start = Time::frameCount();
        r->StartRoutine(r->WaitGame(1.0));
        r->StartRoutine(r->WaitReal(1.0));
        StepSeconds(3);
        // Unordered, because at scale 1 both waits end in the same frame.
        EXPECT_THAT(r->log, ::testing::UnorderedElementsAre(
                                "real@" + std::to_string(start + 60),
                                "game@" + std::to_string(start + uint64_t(c.framesForOneSecond))))
            << c.scale;
        DestroyImmediate(r->gameObject());
    }
}

TEST_F(RoutineTest, TimeScaleZeroHoldsGameWaitsOnly) {
    Runner* r = MakeRunner();
    Time::SetTimeScale(0);
    r->StartRoutine(r->WaitGame(0.5));
    r->StartRoutine(r->WaitReal(0.5));
    StepSeconds(5);
    // Half a real second is 30 frames. The game wait is still pending after 300 frames, and ends
    // after the scale is restored.
    EXPECT_THAT(r->log, ::testing::ElementsAre("real@30"));
    Time::SetTimeScale(1);
    StepSeconds(1);
    EXPECT_EQ(r->log.size(), 2u);
}

TEST_F(RoutineTest, StartsEagerlyAndAwaitsChildren) {
    Runner* r = MakeRunner();
    r->StartRoutine(r->Parent());
    // StartRoutine runs the body up to its first wait, and through the nested child as well,
    // before it returns.
    EXPECT_THAT(r->log, ::testing::ElementsAre("parent begins", "child begins"));
    Step();
    EXPECT_THAT(r->log, ::testing::ElementsAre("parent begins", "child begins", "child ends", "parent resumes",
                                               "child begins"));
    Step();
    EXPECT_EQ(r->log.back(), "parent ends");
}

TEST_F(RoutineTest, StoppingEndsRoutines) {
    Runner* r = MakeRunner();
    RoutineHandle h = r->StartRoutine(r->Forever());
    Step(2);
    r->StopRoutine(h);
    // Stopping also empties the handle that was passed in.
    EXPECT_FALSE(h);
    r->StopRoutine(h);  // empty handle: nothing happens
    Step(2);
    // The two ticks come from the steps before the stop.
    EXPECT_EQ(r->log.size(), 2u);

    r->log.clear();
    // The routine runs to its first wait before the handle is assigned, and uses the handle after
    // that wait, so it finds it set.
    r->handle = r->StartRoutine(r->StopsItself());
    Step(3);
    EXPECT_THAT(r->log, ::testing::ElementsAre("after stop"));
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutines) {
    Runner* r = MakeRunner();
    r->StartRoutine(r->Forever());
    Step();
    r->gameObject()->SetActive(false);
    r->gameObject()->SetActive(true);
    Step(3);
    EXPECT_EQ(r->log.size(), 1u) << "reactivation does not resume stopped routines";
    // This routine is left running on purpose; it is the one that the count at the end of the test
    // expects.
    EXPECT_TRUE(r->StartRoutine(r->Forever())) << "an active object starts routines again";

    for (bool immediate : {false, true}) {
        Runner* d = MakeRunner("doomed");
        Ref<Runner> ref = d;
        d->StartRoutine(d->DestroysItsObject(immediate));
        Step(3);
        EXPECT_FALSE(ref);
    }
    // Both doomed routines must have left the scheduler along with their objects.
    EXPECT_EQ(engine->routines().Count(), 1u);
}

TEST_F(RoutineTest, InactiveObjectsCannotStartRoutines) {
    Runner* r = MakeRunner("sleeper");
    r->gameObject()->SetActive(false);
    // Refusal shows as an empty handle together with a logged error naming the object.
    EXPECT_FALSE(r->StartRoutine(r->Forever()));
    EXPECT_TRUE(log.Contains("'sleeper' is inactive", LogLevel::Error));
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndStopsOnlyThatRoutine) {
    Runner* r = MakeRunner("thrower");
    r->StartRoutine(r->Throws());
    r->StartRoutine(r->Forever());
    Step(3);
    EXPECT_TRUE(log.Contains("Runner 'thrower'", LogLevel::Error));
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
    // Three frames, three ticks: the failure next to it on the same component did not cost this
    // routine a frame.
    EXPECT_EQ(r->log.size(), 3u);
}

TEST_F(RoutineTest, UntilWaitsForACondition) {
    struct Waiter : Component {
        bool flag = false;
        int resumedAt = -1;
        Routine Run() {
            // The condition reads a member through this, so it is valid only while the component
            // lives.
            co_await Wait::Until([this] { return flag; });
            resumedAt = int(Time::frameCount());
        }
    };
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Run());
    Step(5);
    EXPECT_EQ(w->resumedAt, -1);
    w->flag = true;
    Step();
    // Five frames passed with the flag down; the condition is met in the sixth, and the routine
    // resumes in that same frame.
    EXPECT_EQ(w->resumedAt, 6);
}

}  // namespace
