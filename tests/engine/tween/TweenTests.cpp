// Single tweens: values, easing, loops, clocks, delays, relative and From, and playback control.
#include "tests/engine/tween/TweenTest.h"

#include <gmock/gmock.h>

using namespace engine;
using ::testing::ElementsAre;
using velmora_test::TweenTest;

namespace {

// Checks what a single tween does over time: the values it passes through, its loops, its clock,
// its delay, and how it responds to pause, rewind and restart. The tests start a tween, let a
// chosen number of seconds pass and compare the animated value with one worked out by hand, mostly
// with linear easing so that value and time stay in proportion. Callbacks noted through the
// fixture's Record add the order and the game time of each stage. Tinted supplies a colour to
// animate, a type that the transform tweens do not cover.
struct Tinted : Component {
    Color color = Color::white();
};

TEST_F(TweenTest, MoveEasesToItsEndAndReportsEachStage) {
    GameObject* go = Make("Box");
    int updates = 0;
    Tween tween = Tweens::Move(go->transform(), {10, 4, 1}, 1.0f)
                      .OnStart(Record("start"))
                      .OnUpdate([&] { ++updates; })
                      .OnComplete(Record("complete"))
                      .OnKill(Record("kill"));
    EXPECT_EQ(X(go), 0.0f);  // nothing moves before the frame runs
    StepSeconds(0.5);
    // Half way in time, OutQuad has covered 1 - 0.5 * 0.5 = 0.75 of the distance of 10.
    EXPECT_NEAR(X(go), 7.5f, 1e-3f);  // OutQuad unless told otherwise
    StepSeconds(0.5);
    EXPECT_EQ(go->transform().position(), Vector3(10, 4, 1));
    // One update per frame at 60 frames a second, the finishing frame included.
    EXPECT_EQ(updates, 60);
    // The kill follows by itself, because a tween that completes is also killed unless
    // SetAutoKill(false) says otherwise.
    EXPECT_THAT(EventNames(), ElementsAre("start", "complete", "kill"));
    EXPECT_NEAR(events[1].second, 1.0, kHalfFrame);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, EveryTransformPropertyReachesItsTarget) {
    // The parent sits away from the origin so that world and local coordinates differ by 1, and a
    // tween working in the wrong space would miss its value.
    GameObject* parent = Make("Parent", {1, 1});
    GameObject* go = Make("Child");
    go->transform().SetParent(&parent->transform(), false);
    Tweens::LocalMoveY(go->transform(), 2, 0.5f);
    // Runs alongside the local Y move on the same position; both end values hold only if each
    // tween leaves the other's axis alone.
    Tweens::MoveX(go->transform(), 5, 0.5f);
    Tweens::Scale(go->transform(), 2, 0.5f);
    Tweens::LocalRotate(go->transform(), -360, 0.5f);
    StepSeconds(0.5);
    EXPECT_EQ(go->transform().position().x, 5.0f);
    EXPECT_EQ(go->transform().localPosition().y, 2.0f);
    EXPECT_EQ(go->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(go->transform().localRotation(), -360.0f);  // a whole turn, not wrapped to nothing
}

TEST_F(TweenTest, ValueTweensReachAnyTypeThroughGetterAndSetter) {
    float counted = 0;
    // This form has no target object, only two lambdas that refer to a local variable, so the
    // variable has to outlive the tween.
    Tweens::To<float>([&] { return counted; }, [&](float v) { counted = v; }, 100.0f, 1.0f).SetEase(Ease::Linear);
    auto* tinted = Make("Label")->AddComponent<Tinted>();
    Tweens::To(
        tinted, [](Tinted& t) { return t.color; }, [](Tinted& t, Color c) { t.color = c; }, Color::clear(), 1.0f);
    StepSeconds(0.5);
    EXPECT_NEAR(counted, 50.0f, 1e-3f);
    StepSeconds(0.5);
    EXPECT_EQ(counted, 100.0f);
    EXPECT_EQ(tinted->color, Color::clear());
}

// One row of the loop test: the settings, the moment in seconds after the start to look at, and
// what should be true then. A loops value of -1 means endless.
struct LoopCase {
    LoopType type;
    int loops;
    double at;
    float x;
    int stepsCompleted;
    bool active;
};

TEST_F(TweenTest, LoopsRestartYoyoCarryOnAndRunForever) {
    // The tween goes from 0 to 10 in 1 s a loop. Yoyo with 3 loops at 2.25 s has gone there and
    // back and is a quarter of the way out again, so x is 2.5. Incremental at 1.5 s adds half a
    // loop to a finished one, 10 + 5 = 15. The endless one at 10.25 s has ten loops behind it and
    // stands at 2.5.
    const LoopCase cases[] = {
        {LoopType::Restart, 2, 1.5, 5, 1, true},       {LoopType::Restart, 2, 2.0, 10, 2, false},
        {LoopType::Yoyo, 2, 1.5, 5, 1, true},          {LoopType::Yoyo, 2, 2.0, 0, 2, false},
        {LoopType::Yoyo, 3, 2.25, 2.5, 2, true},       {LoopType::Incremental, 2, 1.5, 15, 1, true},
        {LoopType::Incremental, 2, 2.0, 20, 2, false}, {LoopType::Restart, -1, 10.25, 2.5, 10, true},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << int(c.type) << " loops " << c.loops << " at " << c.at);
        GameObject* go = Make("Looper");
        int steps = 0;
        Tween tween = Tweens::MoveX(go->transform(), 10, 1.0f)
                          .SetEase(Ease::Linear)
                          .SetLoops(c.loops, c.type)
                          .OnStepComplete([&] { ++steps; });
        StepSeconds(c.at);
        EXPECT_NEAR(X(go), c.x, 1e-3f);
        EXPECT_EQ(steps, c.stepsCompleted);
        EXPECT_EQ(tween.IsActive(), c.active);
        // Some rows leave their tween running. Destroying the target ends it before steps, which
        // its callback refers to, goes out of scope.
        DestroyImmediate(go);
    }
}

TEST_F(TweenTest, GameTimeFollowsTheTimeScaleAndRealTimeIgnoresIt) {
    for (float scale : {0.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        GameObject* game = Make("Game");
        GameObject* real = Make("Real");
        int gameStarts = 0;
        Tweens::MoveX(game->transform(), 10, 1.0f).SetEase(Ease::Linear).OnStart([&] { ++gameStarts; });
        Tween realTween = Tweens::MoveX(real->transform(), 10, 1.0f).SetEase(Ease::Linear).SetRealTime();
        // StepSeconds counts real seconds, so at a scale of 0.5 the game clock advances half a
        // second in the step below and the game tween gets to 5.
        Time::SetTimeScale(scale);
        StepSeconds(1.0);
        EXPECT_NEAR(X(game), 10 * scale, 1e-3f);
        EXPECT_EQ(gameStarts, scale > 0 ? 1 : 0);  // a frozen clock does not even start it
        EXPECT_EQ(X(real), 10.0f);
        EXPECT_FALSE(realTween.IsActive());
        // The scale is global and would otherwise still apply when the next pass creates its
        // tweens.
        Time::SetTimeScale(1);
        // The game tween is unfinished at both scales, and its callback refers to gameStarts,
        // which ends with this pass.
        DestroyImmediate(game);
        DestroyImmediate(real);
    }
}

TEST_F(TweenTest, DelayedTweenTakesItsStartWhenTheDelayEnds) {
    GameObject* go = Make("Late");
    Tweens::MoveX(go->transform(), 10, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Record("start"));
    StepSeconds(0.25);
    EXPECT_TRUE(events.empty());
    go->transform().SetPosition({2, 0});  // moved by something else during the delay
    StepSeconds(0.75);                    // half way through the tween itself
    // The start is read as 2 when the delay runs out, and half of the remaining 8 gives 2 + 4 = 6.
    // A start taken at creation would give 5.
    EXPECT_NEAR(X(go), 6.0f, 1e-3f);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NEAR(events[0].second, 0.5, kHalfFrame);
}

TEST_F(TweenTest, RelativeAndFromTweensMeasureFromThePresentValue) {
    GameObject* relative = Make("Relative", {1, 1});
    GameObject* from = Make("From", {1, 1});
    GameObject* fromOffset = Make("FromOffset", {1, 1});
    Tweens::Move(relative->transform(), {2, 0}, 1.0f).SetRelative();
    Tweens::MoveX(from->transform(), 5, 1.0f).From();
    // The offset counts from the present value, 1 + 5 = 6, and the tween then runs back to 1.
    // SetRelative stands before From because From moves the object straight away.
    Tweens::MoveX(fromOffset->transform(), 5, 1.0f).SetRelative().From();
    EXPECT_EQ(X(from), 5.0f);  // From jumps at once
    EXPECT_EQ(X(fromOffset), 6.0f);
    StepSeconds(1.0);
    // The end is start plus offset on both axes, (1, 1) + (2, 0).
    EXPECT_EQ(relative->transform().position(), Vector3(3, 1));
    EXPECT_EQ(X(from), 1.0f);
    EXPECT_EQ(X(fromOffset), 1.0f);
}

TEST_F(TweenTest, PausePlayRewindAndRestart) {
    GameObject* go = Make("Player");
    Tween tween = Tweens::MoveX(go->transform(), 10, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f);
    StepSeconds(0.75);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    StepSeconds(1.0);
    // Of the first 0.75 s the delay took 0.25, which leaves half the tween. The paused second adds
    // nothing.
    EXPECT_NEAR(X(go), 5.0f, 1e-3f);
    tween.Play();
    StepSeconds(0.25);
    EXPECT_NEAR(X(go), 7.5f, 1e-3f);
    tween.Rewind();
    EXPECT_EQ(X(go), 0.0f);
    StepSeconds(0.5);
    EXPECT_EQ(X(go), 0.0f);  // rewound tweens wait
    tween.Restart();         // the delay comes again
    StepSeconds(0.5);
    // Half a second less the repeated delay of 0.25 s is a quarter of the way.
    EXPECT_NEAR(X(go), 2.5f, 1e-3f);
    EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenTest, KeptTweenCanBeReplayedAfterItCompletes) {
    GameObject* go = Make("Kept");
    // Without SetAutoKill(false) the tween would be killed on completing and the handle would have
    // nothing left to restart.
    Tween tween = Tweens::MoveX(go->transform(), 10, 0.5f).SetAutoKill(false).OnComplete(Record("complete"));
    StepSeconds(1.0);
    EXPECT_TRUE(tween.IsComplete());
    // A finished tween that is kept does not count as tweening its target.
    EXPECT_FALSE(Tweens::IsTweening(go));
    tween.Restart();
    StepSeconds(0.5);
    EXPECT_EQ(X(go), 10.0f);
    // The position was 10 before the restart as well, so the second entry is what proves that the
    // tween ran again.
    EXPECT_THAT(EventNames(), ElementsAre("complete", "complete"));
}

}  // namespace
