/*
 * Checks how a sequence lays tweens, gaps and callbacks on one timeline and drives them from
 * there. Callbacks made by Note write a name and a frame number into the journal, so a single
 * comparison covers what ran, in which order and when. Frames last 0.1 s, which makes frame 15 the
 * moment 1.5 s. The tests then go through loops, nesting, killing and completing from inside and
 * outside, dying targets, and changes that come too late.
 */
#include "engine/log/Log.h"
#include "tests/engine/tween/TweenFixture.h"

#include <functional>
#include <string>

namespace engine::testing {
namespace {

struct SequenceTest : TweenFixture {
    std::int64_t firstFrame = 0;  // frames are counted from here

    // Writes what happened and the frame it happened in.
    std::function<void()> Note(const std::string& what) {
        // `what` is copied because the callback outlives this call. The frame number is read when
        // the callback runs, not when it is made.
        return [this, what] {
            journal.push_back(what + "@" + std::to_string(engine.Time().frameCount - firstFrame));
        };
    }
    // A linear tween of one float from 0 to 1.
    Tween Linear(float& target, float duration) {
        // The setter holds a reference, so `target` has to live as long as the tween can still
        // move.
        return Tweens::Float(manager, 0.0f, 1.0f, duration, [&target](float v) { target = v; }).SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbackPlayInTimelineOrder) {
    float a = -1, b = -1, c = -1, d = -1;
    Sequence sequence = Tweens::NewSequence(manager);
    // On the timeline a runs from 0 to 1 s, b joins it from 0 to 0.5 s, and the gap puts the
    // callback at 1.5 s. c then runs from 1.5 to 2.5 s, and d is inserted from 0.2 to 0.4 s
    // without making the sequence longer.
    sequence.Append(Linear(a, 1.0f).OnComplete(Note("a")))
        .Join(Linear(b, 0.5f).OnComplete(Note("b")))
        .AppendInterval(0.5f)
        .AppendCallback(Note("callback"))
        .Append(Linear(c, 1.0f).OnComplete(Note("c")))
        .Insert(0.2f, Linear(d, 0.2f).OnComplete(Note("d")))
        .OnComplete(Note("sequence"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    EXPECT_EQ(manager.ActiveCount(), 1u) << "the tweens inside are driven by the sequence";

    Frames(1);
    EXPECT_NEAR(a, 0.1f, 1e-5f);
    EXPECT_NEAR(b, 0.2f, 1e-5f);
    EXPECT_EQ(d, -1.0f);
    Frames(11);
    EXPECT_EQ(c, -1.0f) << "nothing touches a tween before its time";
    // This is frame 20, or 2.0 s, half a second into c.
    Frames(8);
    EXPECT_NEAR(c, 0.5f, 1e-4f);
    Frames(10);
    EXPECT_EQ(journal, (Journal{"d@4", "b@5", "a@10", "callback@15", "c@25", "sequence@25"}));
    EXPECT_EQ((std::vector<float>{a, b, c, d}), (std::vector<float>{1, 1, 1, 1}));
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(SequenceTest, RestartLoopsReplayEverythingAndYoyoLoopsRunCallbacksOnTheWayOut) {
    for (const LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
        SCOPED_TRACE(static_cast<int>(type));
        journal.clear();
        firstFrame = engine.Time().frameCount;
        float a = 0.0f;
        Sequence sequence = Tweens::NewSequence(manager);
        sequence.Append(Linear(a, 1.0f).OnComplete(Note("a")))
            .AppendCallback(Note("callback"))
            .SetLoops(2, type)
            .OnComplete(Note("sequence"));
        Frames(15);
        // Both loop types stand at 0.5 here, one going up again and the other on its way back. The
        // final value and the journal tell them apart.
        EXPECT_NEAR(a, 0.5f, 1e-4f);
        Frames(5);
        EXPECT_NEAR(a, type == LoopType::Yoyo ? 0.0f : 1.0f, 1e-6f);
        // Going backwards, a yoyo loop runs neither the child's completion nor the callback a
        // second time.
        const Journal expected = type == LoopType::Restart
                                     ? Journal{"a@10", "callback@10", "a@20", "callback@20", "sequence@20"}
                                     : Journal{"a@10", "callback@10", "sequence@20"};
        EXPECT_EQ(journal, expected);
        engine.Step(kStep);
    }
}

TEST_F(SequenceTest, NestedSequenceReplaysWithItsOuterSequence) {
    float x = 0.0f, y = 0.0f;
    Sequence inner = Tweens::NewSequence(manager);
    inner.Append(Linear(x, 0.5f)).AppendCallback(Note("inner"));
    Sequence outer = Tweens::NewSequence(manager);
    // One loop lasts 1 s: the inner sequence for 0.5 s, then y for 0.5 s. Frame 13 is 0.3 s into
    // the second loop, so x is 0.3 / 0.5 = 0.6, and y is back at its start.
    outer.Append(inner).Append(Linear(y, 0.5f)).SetLoops(2).OnComplete(Note("outer"));
    Frames(13);
    EXPECT_NEAR(x, 0.6f, 1e-4f) << "the second loop rewound the inner sequence";
    EXPECT_EQ(y, 0.0f);
    Frames(7);
    EXPECT_EQ(journal, (Journal{"inner@5", "inner@15", "outer@20"}));
    EXPECT_EQ(y, 1.0f);
}

TEST_F(SequenceTest, KillingTheSequenceFromInsideIsSafe) {
    float first = 0.0f;
    Sequence sequence = Tweens::NewSequence(manager);
    Tween inside = Linear(first, 1.0f);
    // The kill arrives while the sequence is still stepping this very child, so the step must cope
    // with its own sequence ending under it.
    inside.OnUpdate([&] {
              if (first >= 0.3f) sequence.Kill();
          })
        .OnKill(Note("first:kill"));
    float second = 0.0f;
    sequence.Append(inside)
        .Append(Linear(second, 1.0f).OnKill(Note("second:kill")))
        .AppendCallback(Note("never"))
        .OnComplete(Note("never"))
        .OnKill(Note("sequence:kill"));
    Frames(20);
    EXPECT_NEAR(first, 0.3f, 1e-5f);
    EXPECT_EQ(second, 0.0f);
    // Children are told first, in timeline order, and the sequence last. The second tween gets its
    // kill callback although it never started.
    EXPECT_EQ(journal, (Journal{"first:kill@3", "second:kill@3", "sequence:kill@3"}));
    EXPECT_FALSE(inside.IsActive());
}

TEST_F(SequenceTest, CallbacksMayDropAChildMakeTweensAndCompleteTheirSequence) {
    float a = 0.0f, b = 0.0f, made = 0.0f;
    Sequence sequence = Tweens::NewSequence(manager);
    Tween dropped = Linear(b, 2.0f);
    // At 0.3 s the dropped tween has gone 0.3 / 2 = 0.15 of its way. The sequence then completes
    // itself at 0.5 s, which moves a to its end but leaves the killed child alone.
    sequence.Append(Linear(a, 1.0f))
        .Join(dropped)
        .InsertCallback(0.3f, [&] { dropped.Kill(); })
        .InsertCallback(0.5f, [&] {
            Linear(made, 0.2f);
            sequence.Kill(true);
        })
        .OnComplete(Note("sequence"));
    Frames(5);
    EXPECT_NEAR(b, 0.15f, 1e-5f) << "a killed child stops where it was";
    EXPECT_EQ(a, 1.0f) << "completing from a callback jumps to the end";
    EXPECT_EQ(journal, (Journal{"sequence@5"}));
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(made, 0.0f) << "a tween made in a tick first moves in the next";
    Frames(2);
    EXPECT_EQ(made, 1.0f);
}

TEST_F(SequenceTest, CompletingASequenceRunsWhatIsLeft) {
    float a = 0.0f, b = 0.0f;
    Sequence sequence = Tweens::NewSequence(manager);
    sequence.Append(Linear(a, 1.0f).OnComplete(Note("a")))
        .AppendCallback(Note("callback"))
        .Append(Linear(b, 1.0f).OnComplete(Note("b")))
        .OnComplete(Note("sequence"));
    Frames(3);
    // Completing plays the remaining timeline in order within the current frame, so each entry
    // carries the same number.
    sequence.Complete();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(journal, (Journal{"a@3", "callback@3", "b@3", "sequence@3"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, SequenceDiesWithItsTargetAndAChildWithItsOwn) {
    Object& owner = scene->Create<Object>("owner");
    Object& doll = scene->Create<Object>("doll");
    const Handle<Object> dollHandle = doll.GetHandle();
    float a = 0.0f;
    Sequence sequence = Tweens::NewSequence(manager);
    sequence.Append(Tweens::Move(doll, Vec3{10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnKill(Note("move:kill")))
        .Join(Linear(a, 1.0f))
        .OnComplete(Note("sequence"));
    Sequence owned = Tweens::NewSequence(manager);
    float c = 0.0f;
    owned.Append(Linear(c, 1.0f)).SetTarget(owner).OnComplete(Note("never")).OnKill(Note("owned:kill"));

    Frames(3);
    // Both objects are destroyed between frames 3 and 4, and the tweens notice it in the next
    // tick, hence the kills at frame 4. Losing one child does not end its sequence, but losing the
    // sequence's own target does.
    doll.Destroy();
    owner.Destroy();
    Frames(10);
    EXPECT_EQ(dollHandle.Get(), nullptr);
    EXPECT_EQ(journal, (Journal{"move:kill@4", "owned:kill@4", "sequence@10"}));
    EXPECT_EQ(a, 1.0f) << "the rest of the sequence goes on";
    EXPECT_NEAR(c, 0.3f, 1e-5f);
}

TEST_F(SequenceTest, ChangesAfterTheSequenceStartedAreRefused) {
    log::Capture capture;
    float a = 0.0f, b = 0.0f;
    Sequence sequence = Tweens::NewSequence(manager);
    Tween inside = Linear(a, 1.0f);
    sequence.Append(inside);
    Tween playing = Linear(b, 1.0f);
    Frames(1);
    sequence.Append(Linear(b, 1.0f));
    Sequence other = Tweens::NewSequence(manager);
    // Three refusals in one chain: a tween already running alone, one that belongs to another
    // sequence, and the sequence itself. Each call just warns and still returns the sequence, so
    // the chain goes on and the duration stays 0.
    other.Append(playing).Append(inside).Append(other);
    inside.Pause();
    EXPECT_TRUE(inside.IsPlaying());
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
    EXPECT_EQ(capture.Warnings(), (std::vector<std::string>{
                                      "Sequence is already playing; Append ignored",
                                      "Tween is already playing; it was not added to the sequence",
                                      "Tween already belongs to a sequence; it was not added again",
                                      "A sequence cannot hold itself; it was not added",
                                      "A tween inside a sequence is driven by its sequence; Pause ignored",
                                  }));
    sequence.Pause();
    // A child has no pause state of its own to show: it reports whether its sequence is playing.
    EXPECT_FALSE(inside.IsPlaying());
}

}  // namespace
}  // namespace engine::testing
