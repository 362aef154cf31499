// How tweens end: kill and complete, by handle or by target, dead targets, stale handles, capacity, faults.
#include "engine/tween/TweenModule.h"
#include "tests/engine/tween/TweenTest.h"

#include <gmock/gmock.h>

#include <stdexcept>

using namespace engine;
using ::testing::ElementsAre;
using velmora_test::TweenTest;

namespace {

// Brings tweens to an end in different ways and checks where the animated value stopped, which
// callbacks ran, and whether the handle still counts as active. The tests make objects through the
// fixture, start tweens on them, advance the engine with Step or StepSeconds and then compare.
// Callbacks built by Record append to the fixture's events list, and EventNames reduces that list
// to an ordered list of names. Gauge gives tweens a component as their target, where the others
// animate a transform. The comparisons rely on frames having run, so the stepping has to stay
// between starting a tween and judging it.
struct Gauge : Component {
    float fill = 0;
};

// Getter and setter capture nothing and are handed the component, so gauge itself is the target by
// which Kill and IsTweening find the tween.
Tween Fill(Gauge* gauge, float to, float duration) {
    return Tweens::To(gauge, [](Gauge& g) { return g.fill; }, [](Gauge& g, float v) { g.fill = v; }, to, duration);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteFinishesFirst) {
    GameObject* stopped = Make("Stopped");
    GameObject* finished = Make("Finished");
    Tween a = Tweens::MoveX(stopped->transform(), 10, 1.0f).OnComplete(Record("a complete")).OnKill(Record("a kill"));
    Tween b = Tweens::MoveX(finished->transform(), 10, 1.0f).OnComplete(Record("b complete")).OnKill(Record("b kill"));
    StepSeconds(0.5);
    // The position is read back instead of computed, so the check below holds whatever the default
    // easing gives at half time.
    const float reached = X(stopped);
    a.Kill();
    b.Kill(true);
    // Another second of frames would show up as movement if either tween were still running.
    StepSeconds(1.0);
    EXPECT_EQ(X(stopped), reached);
    EXPECT_EQ(X(finished), 10.0f);
    EXPECT_THAT(EventNames(), ElementsAre("a kill", "b complete", "b kill"));
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, CompletingATweenThatLoopsForeverEndsItsCurrentLoop) {
    GameObject* go = Make("Spinner");
    Tween spin = Tweens::LocalRotate(go->transform(), -360, 0.5f)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1)
                     .OnComplete(Record("complete"));
    // At 0.5 s a loop, 1.25 s is two whole loops and half of the third, so Complete has a
    // well-defined loop end to jump to, although the tween as a whole has none.
    StepSeconds(1.25);
    spin.Complete();
    EXPECT_EQ(go->transform().localRotation(), -360.0f);
    EXPECT_THAT(EventNames(), ElementsAre("complete"));
    EXPECT_FALSE(spin.IsActive());
}

TEST_F(TweenTest, KillByTargetTakesItsTweensAndTheSequencesHoldingThem) {
    GameObject* go = Make("Target");
    GameObject* other = Make("Other");
    auto* gauge = go->AddComponent<Gauge>();
    Tweens::MoveX(go->transform(), 10, 1.0f).OnKill(Record("move killed"));
    Tweens::Scale(go->transform(), 2, 1.0f);
    // The sequence mixes a tween of other with one of go. Holding a single tween of go is enough
    // for Kill(go) to end all of it.
    Sequence held = Tweens::Sequence().Append(Tweens::MoveX(other->transform(), 3, 1.0f))
                        .Append(Tweens::LocalRotate(go->transform(), 90, 1.0f));
    Tween untouched = Tweens::MoveX(other->transform(), 10, 5.0f);
    Tween fill = Fill(gauge, 1, 1.0f);
    Step();
    // The three are the move, the scale and the sequence as a whole; the rotation nested in it is
    // not counted separately.
    EXPECT_EQ(Tweens::Kill(go), 3);  // the component's own tween belongs to the component
    EXPECT_THAT(EventNames(), ElementsAre("move killed"));
    EXPECT_FALSE(held.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(go));
    // The sequence took its move of other down with it, so this is true only because of the
    // separate five second tween.
    EXPECT_TRUE(Tweens::IsTweening(other));
    EXPECT_TRUE(Tweens::IsTweening(gauge));
    // Passing true completes before killing, which is why fill reads exactly 1 after a single
    // frame of a one second tween.
    EXPECT_EQ(Tweens::Kill(gauge, true), 1);
    EXPECT_EQ(gauge->fill, 1.0f);
    EXPECT_FALSE(fill.IsActive());
    EXPECT_TRUE(untouched.IsPlaying());
}

TEST_F(TweenTest, TweensOfADestroyedTargetEndSilently) {
    GameObject* go = Make("Doomed");
    auto* gauge = Make("Panel")->AddComponent<Gauge>();
    int calls = 0;
    // One counter serves update, complete and kill alike, so a callback of any kind after the
    // targets are gone would upset the total.
    auto count = [&] { ++calls; };
    Tween move = Tweens::MoveX(go->transform(), 10, 1.0f).OnUpdate(count).OnComplete(count).OnKill(count);
    Tween fill = Fill(gauge, 1, 1.0f).OnUpdate(count).OnComplete(count).OnKill(count);
    Sequence sequence = Tweens::Sequence()
                            .Append(Tweens::Scale(go->transform(), 2, 0.5f))
                            .AppendCallback(count)
                            .OnComplete(count)
                            .OnKill(count);
    StepSeconds(0.25);
    // The sequence's own callback is due at 0.5 s, so up to here only the updates of move and fill
    // have counted.
    const int before = calls;
    // This target is gone before another frame runs, so move and the sequence add nothing more to
    // the count.
    DestroyImmediate(go);
    Destroy(gauge);  // at the end of the frame
    StepSeconds(1.0);
    EXPECT_EQ(calls, before + 1);  // the gauge's last update in the frame it was destroyed
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fill.IsActive());
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, ATweenWhoseCallbackDestroysItsTargetEndsThereAndThen) {
    GameObject* go = Make("SelfDestructs");
    int completes = 0;
    Tween tween = Tweens::MoveX(go->transform(), 10, 0.5f)
                      .SetLoops(3)
                      .OnStepComplete([go] { DestroyImmediate(go); })
                      .OnComplete([&] { ++completes; });
    // Three loops take 1.5 s, so a tween that had carried on would have completed by now.
    StepSeconds(2.0);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, APooledObjectReusedMidTweenEndsItsOldTweens) {
    GameObject* go = Make("Pooled");
    Tween tween = Tweens::MoveX(go->transform(), 10, 1.0f);
    Step();
    // The pointer stays the same but the object counts as a new one, so a tween started earlier
    // must no longer find its target in it.
    engine->Reissue(*go);
    // Back at the origin, a single late write by the old tween would make x differ from 0.
    go->transform().SetPosition({});
    StepSeconds(1.0);
    EXPECT_EQ(X(go), 0.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, AHandleToAFinishedTweenIsInertEvenWhenItsStorageIsReused) {
    GameObject* go = Make("Reused");
    Tween old = Tweens::MoveX(go->transform(), 1, 0.1f);
    StepSeconds(0.5);
    // The slot can only be handed out again once the old tween has ended, so the rest means
    // nothing if this fails.
    ASSERT_FALSE(old.IsActive());
    Tween fresh = Tweens::MoveX(go->transform(), 10, 1.0f).SetEase(Ease::Linear);
    EXPECT_EQ(fresh.id().index, old.id().index);  // the same slot serves again
    old.Kill();
    old.Pause();
    // InExpo would leave the object close to 1 at half time, and five loops would keep it running
    // past its end, so either setting leaking into the new tween would be noticed.
    old.SetEase(Ease::InExpo).SetLoops(5).OnComplete(Record("stale"));
    StepSeconds(0.5);
    EXPECT_NEAR(X(go), 5.5f, 1e-3f);  // half way from 1 to 10, linear and not looping
    EXPECT_TRUE(fresh.IsPlaying());
    // The new tween ends here; an empty list shows that the stale OnComplete was not attached to
    // it.
    StepSeconds(0.5);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Tween().IsActive());  // a handle to nothing is inert too
    Tween().Kill();
}

TEST_F(TweenTest, CapacityGrowsPastItsLimitWithOneWarning) {
    Tweens::Init(true, true, 2, 1);
    GameObject* go = Make("Crowd");
    // With recycling on, the pool is filled to its capacity before any tween exists.
    EXPECT_EQ(TweenModule::Get().Stats().pooledTweeners, 2);
    for (int i = 0; i < 6; ++i) Tweens::MoveX(go->transform(), float(i), 0.5f);
    // Each sequence also uses up a tweener for its scale, so the total is 6 + 3 = 9 tweeners and 3
    // sequences against limits of 2 and 1.
    for (int i = 0; i < 3; ++i) Tweens::Sequence().Append(Tweens::Scale(go->transform(), 2, 0.5f));
    int warnings = 0;
    for (const auto& e : log.Entries()) warnings += e.level == LogLevel::Warning;
    EXPECT_EQ(warnings, 2);  // once for tweeners, once for sequences
    EXPECT_GE(TweenModule::Get().Stats().tweenerCapacity, 9);
    StepSeconds(0.5);
    // All six moves finish in the same frame on the same axis. The last one started, with i = 5,
    // writes last and wins.
    EXPECT_EQ(X(go), 5.0f);
    EXPECT_EQ(go->transform().localScale(), Vector3(2, 2, 2));
    const TweenStats stats = TweenModule::Get().Stats();
    EXPECT_EQ(stats.tweeners + stats.sequences, 0);
    EXPECT_EQ(stats.pooledTweeners, 9);  // recycled, ready for the next ones
    EXPECT_EQ(stats.pooledSequences, 3);
}

TEST_F(TweenTest, WithoutRecyclingFinishedTweensAreFreed) {
    Tweens::Init(false, true, 10, 10);
    GameObject* go = Make("Plain");
    Tweens::MoveX(go->transform(), 1, 0.1f);
    StepSeconds(0.5);
    const TweenStats stats = TweenModule::Get().Stats();
    EXPECT_EQ(stats.tweeners, 0);
    // Nothing was set aside in advance either, despite the capacity of 10.
    EXPECT_EQ(stats.pooledTweeners, 0);
}

TEST_F(TweenTest, SafeModeEndsAFaultyTweenWithALoggedErrorAndTheRestGoOn) {
    GameObject* faulty = Make("Faulty");
    GameObject* fine = Make("Fine");
    // Throws in the first frame that updates it. The logged message joins the name of the target
    // object with the text of the exception.
    Tween bad = Tweens::MoveX(faulty->transform(), 10, 1.0f).OnUpdate([] { throw std::runtime_error("broken label"); });
    Tweens::MoveX(fine->transform(), 10, 1.0f);
    StepSeconds(1.0);
    EXPECT_TRUE(log.Contains("Tween of 'Faulty' stopped by an exception: broken label", LogLevel::Error));
    EXPECT_FALSE(bad.IsActive());
    EXPECT_EQ(X(fine), 10.0f);
}

TEST_F(TweenTest, CallbacksMayChainNewTweensAndKillOthers) {
    GameObject* coin = Make("Coin");
    GameObject* counter = Make("Counter");
    Tween pulse = Tweens::Scale(counter->transform(), 2, 5.0f);
    // Capturing by reference works because the frames that run this callback are stepped below,
    // while pulse and coin are still in scope.
    Tweens::Move(coin->transform(), {5, 0}, 0.5f).OnComplete([&] {
        pulse.Kill();
        Tweens::Move(coin->transform(), {5, 1}, 0.2f).OnComplete(Record("arrived"));
    });
    StepSeconds(1.0);
    EXPECT_EQ(coin->transform().position(), Vector3(5, 1));
    EXPECT_THAT(EventNames(), ElementsAre("arrived"));
    // The second move starts where the first ends, so it arrives at 0.5 + 0.2 = 0.7 s.
    EXPECT_NEAR(events[0].second, 0.7, kHalfFrame);
    // Left alone, the pulse would run for 5 s, so only the kill inside the callback explains this.
    EXPECT_FALSE(pulse.IsActive());
}

}  // namespace
