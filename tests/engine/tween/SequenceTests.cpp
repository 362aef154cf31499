// Sequences: the timeline (append, join, insert, intervals, callbacks), loops, nesting and their rules.
#include "tests/engine/tween/TweenTest.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace engine;
using ::testing::ElementsAre;
using velmora_test::TweenTest;

namespace {

TEST_F(TweenTest, SequenceRunsItsTimelineInOrderAndOnTime) {
    GameObject* go = Make("Dialog");
    float value = 0;
    // Before the last interval is put in front, the move runs from 0 to 1, the joined scale from 0
    // to 0.5 and the insert from 0.25 to 0.5, with A and B both at 1.5. PrependInterval then
    // shifts all of it by 0.25. The insert lies inside the timeline and does not lengthen it, so B
    // falls at the same time as A.
    Tweens::Sequence()
        .Append(Tweens::MoveX(go->transform(), 10, 1.0f).SetEase(Ease::Linear).OnComplete(Record("move")))
        .Join(Tweens::Scale(go->transform(), 2, 0.5f).OnComplete(Record("scale")))
        .AppendInterval(0.5f)
        .AppendCallback(Record("A"))
        .Insert(0.25f, Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.25f)
                           .OnStart(Record("insert start"))
                           .OnComplete(Record("insert")))
        .AppendCallback(Record("B"))
        .PrependInterval(0.25f)
        .OnComplete(Record("sequence"));
    StepSeconds(0.75);
    // The move began at 0.25, so after 0.75 seconds it is halfway to 10.
    EXPECT_NEAR(X(go), 5.0f, 1e-3f);
    EXPECT_EQ(go->transform().localScale(), Vector3(2, 2, 2));
    StepSeconds(1.25);
    EXPECT_THAT(EventNames(), ElementsAre("insert start", "scale", "insert", "move", "A", "B", "sequence"));
    // The times of the events in the order listed above. Scale and insert share 0.75, and A, B and
    // the sequence's end share 1.75, so there the order of the names is what matters.
    const double expected[] = {0.5, 0.75, 0.75, 1.25, 1.75, 1.75, 1.75};
    for (size_t i = 0; i < events.size(); ++i)
        EXPECT_NEAR(events[i].second, expected[i], kHalfFrame) << events[i].first;
    EXPECT_EQ(X(go), 10.0f);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, SequencedTweensTakeTheirStartWhenReached) {
    GameObject* popUp = Make("PopUp");
    popUp->transform().SetLocalScale({0, 0, 0});
    // The three tweens are created while the scale is 0. If they took their start then, the second
    // would jump from 1.2 back to 0. Each has to read it when its turn comes.
    Tweens::Sequence()
        .Append(Tweens::Scale(popUp->transform(), 1.2f, 0.3f))
        .Append(Tweens::Scale(popUp->transform(), 0.9f, 0.1f))
        .Append(Tweens::Scale(popUp->transform(), 1.0f, 0.05f))
        .OnComplete(Record("open"));
    float largest = 0, smallestAfterPeak = 2;
    // Thirty frames are half a second, a little more than the 0.3 + 0.1 + 0.05 = 0.45 seconds of
    // the sequence.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        const float s = popUp->transform().localScale().x;
        largest = std::max(largest, s);
        // The low point counts only once the peak is reached, or the growth from 0 would be taken
        // for it.
        if (largest >= 1.2f) smallestAfterPeak = std::min(smallestAfterPeak, s);
    }
    EXPECT_EQ(largest, 1.2f);
    EXPECT_NEAR(smallestAfterPeak, 0.9f, 1e-3f);
    EXPECT_EQ(popUp->transform().localScale().x, 1.0f);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NEAR(events[0].second, 0.45, kHalfFrame);
}

TEST_F(TweenTest, SequenceLoopsRestartOrYoyo) {
    for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
        SCOPED_TRACE(int(type));
        GameObject* go = Make("Looped");
        int passes = 0;
        Sequence sequence = Tweens::Sequence()
                                .AppendInterval(0.5f)
                                .Append(Tweens::MoveX(go->transform(), 10, 1.0f).SetEase(Ease::Linear))
                                .AppendCallback([&] { ++passes; })
                                .SetLoops(2, type);
        // One pass lasts 1.5 seconds, so this is 0.25 into the second. A restart is then in its
        // opening interval with x back at 0. A yoyo has undone a quarter of the move, from 10 to
        // 7.5.
        StepSeconds(1.75);  // a restart rewinds everything; a yoyo plays back
        EXPECT_NEAR(X(go), type == LoopType::Restart ? 0.0f : 7.5f, 1e-3f);
        // At 3 seconds both passes are over: a restart ends at the target, a yoyo back at the
        // start.
        StepSeconds(1.25);
        EXPECT_EQ(X(go), type == LoopType::Restart ? 10.0f : 0.0f);
        EXPECT_EQ(passes, type == LoopType::Restart ? 2 : 1);  // callbacks run on forward passes
        EXPECT_FALSE(sequence.IsActive());
        DestroyImmediate(go);
    }
}

TEST_F(TweenTest, PulseWithPausesRepeatsForever) {
    GameObject* button = Make("Button");
    int loops = 0;
    Tweens::Sequence()
        .AppendInterval(3)
        .Append(Tweens::PunchScale(button->transform(), {0.2f, 0.2f, 0.2f}, 1.0f, 1, 1))
        .AppendInterval(3)
        .SetLoops(-1)
        .OnStepComplete([&] { ++loops; });
    // A loop lasts 3 + 1 + 3 = 7 seconds with the pulse from 3 to 4, so these times are the middle
    // of three pulses.
    for (double at : {3.5, 10.5, 17.5}) {
        // Steps up to an absolute time, so small errors of earlier steps do not add up.
        StepSeconds(at - Time::time());
        EXPECT_NE(button->transform().localScale().x, 1.0f) << "pulsing at " << at;
    }
    StepSeconds(21.0 - Time::time());
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(button->transform().localScale().x, 1.0f);
}

TEST_F(TweenTest, NestedSequencePlaysInsideItsParentOnRealTime) {
    GameObject* go = Make("Nested");
    Sequence inner = Tweens::Sequence()
                         .Append(Tweens::MoveX(go->transform(), 4, 0.5f).SetEase(Ease::Linear))
                         .AppendCallback(Record("inner"));
    // Real time is set on the outer sequence alone, and the inner one has to follow it.
    Tweens::Sequence().AppendInterval(0.5f).Append(inner).AppendCallback(Record("outer")).SetRealTime();
    // With the time scale at 0 a sequence on game time would stand still, so all movement below
    // comes from real time.
    Time::SetTimeScale(0);
    StepSeconds(0.75);
    // The inner sequence starts at 0.5, so its half-second move is halfway to 4.
    EXPECT_NEAR(X(go), 2.0f, 1e-3f);
    StepSeconds(0.25);
    EXPECT_THAT(EventNames(), ElementsAre("inner", "outer"));
    EXPECT_EQ(X(go), 4.0f);
}

TEST_F(TweenTest, SequenceRefusesWhatItCannotPlayAndSaysWhy) {
    GameObject* go = Make("Strict");
    Tween started = Tweens::MoveX(go->transform(), 1, 1.0f);
    // The step makes the tween start, and from then on a sequence no longer accepts it.
    Step();
    // The refusal costs only this tween. The sequence stays usable and takes the child below.
    Sequence sequence = Tweens::Sequence().Append(started);
    EXPECT_TRUE(log.Contains("Sequence.Append: the tween has started", LogLevel::Warning));
    EXPECT_TRUE(started.IsPlaying());  // left on its own

    Tween child = Tweens::MoveX(go->transform(), 5, 1.0f);
    sequence.Append(child);
    // A child belongs to its sequence and cannot be ended alone: the call warns and changes
    // nothing.
    child.Kill();
    EXPECT_TRUE(log.Contains("Tween.Kill: the tween plays inside a sequence", LogLevel::Warning));
    EXPECT_TRUE(child.IsActive());

    // Now the sequence itself has started, so its timeline is closed to additions.
    Step();
    sequence.AppendInterval(1);
    EXPECT_TRUE(log.Contains("Sequence.AppendInterval: the sequence has started", LogLevel::Warning));
    sequence.Kill();
    EXPECT_FALSE(child.IsActive());  // children end with their sequence
}

TEST_F(TweenTest, AtTheErrorLevelTheLibraryKeepsItsWarningsToItself) {
    Tweens::Init(true, true, 200, 50, LogLevel::Error);
    GameObject* go = Make("Quiet");
    Tween started = Tweens::MoveX(go->transform(), 1, 1.0f);
    Step();
    Tweens::Sequence().Append(started);
    // No level is given, so the message must be absent at every level. The append is still
    // refused, only silently.
    EXPECT_FALSE(log.Contains("Sequence.Append: the tween has started"));
    // Without the last argument the default level applies again. The same tween and the same call
    // now warn, so the silence above came from the level alone.
    Tweens::Init(true, true, 200, 50);
    Tweens::Sequence().Append(started);
    EXPECT_TRUE(log.Contains("Sequence.Append: the tween has started", LogLevel::Warning));
}

}  // namespace
