/*
 * Checks single tweens from start to end: values per frame, easing, loops, delay, pausing,
 * unscaled time, and the ways a tween can end early. Most tests make a tween through the fixture,
 * run a number of 0.1 s frames and compare the value reached, using linear easing so that the
 * value equals the share of time passed. The journal records completion and kill, which must each
 * come once, with completion first. Others cover object and UI targets, callbacks that change
 * tweens during a tick, and bad input.
 */
#include "engine/log/Log.h"
#include "tests/engine/tween/TweenFixture.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace engine::testing {
namespace {

using TweenTest = TweenFixture;

TEST_F(TweenTest, LoadingBarFloatTweenUpdatesEveryFrameAndCompletesOnce) {
    float progress = 0.0f;
    std::vector<float> shown;
    int completions = 0;
    // The tween sits inside a sequence and the frames last 1/60 s, so 60 frames make up its one
    // second.
    Sequence bar = Tweens::NewSequence(manager);
    bar.Append(Tweens::To(
                   manager, [&] { return progress; }, [&](float v) { progress = v; }, 0.5f, 1.0f)
                   .OnUpdate([&] { shown.push_back(progress); })
                   .OnComplete([&] { ++completions; }));
    engine.RunFrames(30, 1.0 / 60);
    // The default easing is OutQuad: half the time shows three quarters of the way.
    EXPECT_NEAR(progress, 0.5f * 0.75f, 1e-4f);
    engine.RunFrames(30, 1.0 / 60);
    // The end value is compared exactly: sixty steps of 1/60 do not add up to exactly 1 in
    // floating point, so the last step has to land on the end instead of near it.
    EXPECT_EQ(progress, 0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(shown.size(), 60u);
    EXPECT_FALSE(bar.IsActive());
    // More frames after the end must neither update nor complete again.
    engine.RunFrames(30, 1.0 / 60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(shown.size(), 60u);
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(TweenTest, FloatTweenHandsEachValueToItsUpdateAndDefaultsToOutQuad) {
    std::vector<float> values;
    Tween tween = Tweens::Float(manager, 2.0f, 4.0f, 1.0f, [&](float v) { values.push_back(v); });
    Frames(10);
    ASSERT_EQ(values.size(), 10u);
    // Index 4 is the fifth of ten frames, so half the time has passed: 2 + 2 * 0.75 = 3.5.
    EXPECT_NEAR(values[4], 2.0f + 2.0f * 0.75f, 1e-4f);
    EXPECT_EQ(values.back(), 4.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ObjectTweensMoveScaleAndTurnTheirObject) {
    // `start` makes the tween and `read` lists the numbers to compare with `halfway` and `end`, so
    // one loop can test positions, scales and angles.
    struct Case {
        const char* name;
        std::function<Tween(Object&)> start;
        std::function<std::vector<float>(const Object&)> read;
        std::vector<float> halfway;
        std::vector<float> end;
    };
    const Case cases[] = {
        {"Move", [](Object& o) { return Tweens::Move(o, Vec3{10, 20, 2}, 1.0f); },
         [](const Object& o) { return std::vector<float>{o.Position().x, o.Position().y, o.Position().z}; },
         {5, 11, 1}, {10, 20, 2}},
        {"MoveLocal", [](Object& o) { return Tweens::MoveLocal(o, Vec3{-4, 8, 0}, 1.0f); },
         [](const Object& o) { return std::vector<float>{o.LocalPosition().x, o.LocalPosition().y}; },
         {-1, 5}, {-4, 8}},
        {"Scale", [](Object& o) { return Tweens::Scale(o, Vec2{3, 5}, 1.0f); },
         [](const Object& o) { return std::vector<float>{o.LocalScale().x, o.LocalScale().y}; }, {2, 3}, {3, 5}},
        {"ScaleBoth", [](Object& o) { return Tweens::Scale(o, 0.0f, 1.0f); },
         [](const Object& o) { return std::vector<float>{o.LocalScale().x, o.LocalScale().y}; },
         {0.5f, 0.5f}, {0, 0}},
        {"Rotate", [](Object& o) { return Tweens::Rotate(o, 90.0f, 1.0f); },
         [](const Object& o) { return std::vector<float>{o.LocalRotation()}; }, {45}, {90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& parent = scene->Create<Object>("parent");
        Object& object = parent.AddChild<Object>("doll");
        // The child sits at local (2, 2) under a parent at (-2, 0), so world and local tweens give
        // different midpoints. Move goes from world (0, 2) to (10, 20) and passes (5, 11), while
        // MoveLocal goes from (2, 2) to (-4, 8) and passes (-1, 5).
        object.SetLocalPosition({2, 2, 0});
        parent.SetLocalPosition({-2, 0, 0});  // the child starts at world (0, 2)
        Tween tween = c.start(object).SetEase(Ease::Linear);
        Frames(5);
        const std::vector<float> halfway = c.read(object);
        Frames(5);
        const std::vector<float> end = c.read(object);
        for (std::size_t i = 0; i < c.end.size(); ++i) {
            EXPECT_NEAR(halfway[i], c.halfway[i], 1e-4f);
            EXPECT_NEAR(end[i], c.end[i], 1e-5f);
        }
        EXPECT_FALSE(tween.IsActive());
        parent.Destroy();
    }
}

TEST_F(TweenTest, TweenDiesWithItsTargetWithoutCompleting) {
    // Four ways to lose a target: destroyed while the tween runs, destroyed before its first
    // frame, a shared lifetime that runs out, and a handle that was already dead when it was set.
    enum class Ending { DestroyMidway, DestroyBeforeFirstStep, LifetimeExpires, DeadHandle };
    for (const Ending ending :
         {Ending::DestroyMidway, Ending::DestroyBeforeFirstStep, Ending::LifetimeExpires, Ending::DeadHandle}) {
        SCOPED_TRACE(static_cast<int>(ending));
        journal.clear();
        value = 0.0f;
        setterCalls = 0;
        Object& target = scene->Create<Object>("target");
        // The handle can be asked later whether the object still exists, which the plain reference
        // cannot tell.
        const Handle<Object> targetHandle = target.GetHandle();
        auto lifetime = std::make_shared<int>(0);
        Tween tween = Noted("t", 1.0f, 1.0f);
        if (ending == Ending::LifetimeExpires) {
            tween.SetTarget(std::weak_ptr<void>(lifetime));
        } else if (ending == Ending::DeadHandle) {
            Handle<Object> dead = target.GetHandle();
            target.Destroy();
            tween.SetTarget(dead);
        } else {
            tween.SetTarget(target);
        }
        if (ending == Ending::DestroyBeforeFirstStep) target.Destroy();
        Frames(3);
        if (ending == Ending::DestroyMidway) targetHandle->Destroy();
        // This is done for each ending, but matters just to the tween that watches the lifetime.
        lifetime.reset();
        // The target is gone by now, so any setter call counted after this line would be one too
        // late.
        const int callsSoFar = setterCalls;
        Frames(20);
        EXPECT_EQ(setterCalls, callsSoFar) << "the setter is never called after the target died";
        EXPECT_LT(value, 1.0f);
        EXPECT_EQ(journal, (Journal{"t:kill"}));
        EXPECT_FALSE(tween.IsActive());
        // When just the lifetime ran out, the object still stands and has to be removed before the
        // next round.
        if (Object* left = targetHandle.Get()) left->Destroy();
    }
}

TEST_F(TweenTest, KillWithoutCompleteKeepsTheValueAndKillWithCompleteJumpsToTheEnd) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        journal.clear();
        value = 0.0f;
        Tween tween = Noted("t", 1.0f, 1.0f);
        Frames(4);
        // After four frames the value is 0.4. A plain kill leaves it there, while a completing
        // kill writes the end value and reports completion before the kill.
        tween.Kill(complete);
        EXPECT_NEAR(value, complete ? 1.0f : 0.4f, 1e-6f);
        EXPECT_EQ(journal, complete ? (Journal{"t:complete", "t:kill"}) : (Journal{"t:kill"}));
        // The handle now refers to an ended tween. Further calls on it must do nothing, so the
        // journal keeps its length.
        tween.Kill(true);
        tween.Complete();
        Frames(10);
        EXPECT_EQ(journal.size(), complete ? 2u : 1u);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, LoopTypesShapeEachLoop) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> samples;  // after 0.2, 0.7, 1.2, 1.7 and 2.2 s
    };
    // At 1.2 s, 0.2 s into the second loop, a yoyo is on its way back at 0.8, a restart is at 0.2
    // again, and an incremental loop has added a full pass and stands at 1.2. With two loops the
    // tween is over at 2 s, so the last sample shows its resting value.
    const Case cases[] = {
        {LoopType::Yoyo, 2, {0.2f, 0.7f, 0.8f, 0.3f, 0.0f}},
        {LoopType::Yoyo, 3, {0.2f, 0.7f, 0.8f, 0.3f, 0.2f}},
        {LoopType::Restart, 2, {0.2f, 0.7f, 0.2f, 0.7f, 1.0f}},
        {LoopType::Incremental, 3, {0.2f, 0.7f, 1.2f, 1.7f, 2.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        journal.clear();
        value = 0.0f;
        Tween tween = Noted("t", 1.0f, 1.0f).SetLoops(c.loops, c.type);
        std::vector<float> samples;
        // Two frames lead to the first sample at 0.2 s, and the five frames after each sample lead
        // to the next one.
        Frames(2);
        for (int i = 0; i < 5; ++i) {
            samples.push_back(value);
            Frames(5);
        }
        for (std::size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(samples[i], c.samples[i], 1e-4f) << i;
        Frames(10);
        EXPECT_EQ(journal, (Journal{"t:complete", "t:kill"}));
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCompleteAtTheEndOfTheCurrentLoop) {
    Tween tween = Noted("t", 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    // 115 frames are 11.5 loops. The twelfth runs from 1 back to 0.
    Frames(115);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_NEAR(value, 0.5f, 1e-4f);  // halfway back in its twelfth loop
    tween.Complete();
    // Completing finishes the loop in progress, and a backward loop ends at the start value, not
    // at the end value of 1.
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(journal, (Journal{"t:complete", "t:kill"}));
}

TEST_F(TweenTest, DelayHoldsTheTweenAndTheStartValueIsReadWhenItEnds) {
    Tween tween = ValueTo(10.0f, 1.0f).SetDelay(0.5f);
    Frames(4);
    EXPECT_EQ(setterCalls, 0);
    value = 6.0f;  // changed during the delay: the tween starts from here
    // Ten frames have passed, 0.5 s of delay and 0.5 s of movement, so the value is halfway from 6
    // to 10. A start value read when the tween was made would have been 0 and given 5.
    Frames(6);
    EXPECT_NEAR(value, 8.0f, 1e-4f);
    Frames(5);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, PausedTweenHoldsUntilPlayedAgain) {
    Tween tween = ValueTo(1.0f, 1.0f);
    Frames(3);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    Frames(10);
    EXPECT_NEAR(value, 0.3f, 1e-5f);
    tween.Play();
    EXPECT_TRUE(tween.IsPlaying());
    // The ten paused frames do not count: three frames before the pause and seven after it make up
    // the full second.
    Frames(7);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, UnscaledTweenMovesWhileTimeIsFrozen) {
    float unscaledValue = 0.0f;
    Tween scaled = ValueTo(1.0f, 1.0f);
    Tween unscaled = Tweens::Float(manager, 0.0f, 1.0f, 1.0f, [&](float v) { unscaledValue = v; })
                         .SetEase(Ease::Linear)
                         .SetUpdate(true);
    // A time scale of 0 stops scaled time while the frames keep their real length. SetUpdate(true)
    // makes the second tween follow the unscaled time, so it gets through half its second.
    engine.SetTimeScale(0.0);
    Frames(5);
    EXPECT_EQ(value, 0.0f);
    EXPECT_NEAR(unscaledValue, 0.5f, 1e-5f);
    EXPECT_TRUE(scaled.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndMakeTweens) {
    // Kills itself from its update.
    Tween self = ValueTo(1.0f, 1.0f);
    // The condition is met in the second frame, at 0.2, and the kill has to stop the tween there.
    // The third frame would otherwise bring it to 0.3.
    self.OnUpdate([&] {
        if (value >= 0.2f) self.Kill();
    });
    // Completes itself from its update: completes once, at the end value.
    float other = 0.0f;
    int otherCompletions = 0;
    Tween completing = Tweens::Float(manager, 0.0f, 5.0f, 1.0f, [&](float v) { other = v; });
    // Completing from the update happens in the first frame, long before the duration is over, and
    // the tick that is still under way must not complete the tween a second time.
    completing.OnUpdate([&] { completing.Complete(); }).OnComplete([&] { ++otherCompletions; });
    // Kills another tween and makes a new one from its completion.
    float made = 0.0f;
    // At 5 s this tween outlasts the whole test, so it can be inactive just because it was killed.
    Tween victim = Tweens::Float(manager, 0.0f, 1.0f, 5.0f, [](float) {});
    Tween maker = Tweens::Float(manager, 0.0f, 1.0f, 0.3f, [](float) {}).OnComplete([&] {
        victim.Kill();
        // The returned handle is dropped, yet the tween runs to its end, so the manager and not
        // the handle keeps it going.
        Tweens::Float(manager, 0.0f, 1.0f, 0.2f, [&](float v) { made = v; }).SetEase(Ease::Linear);
    });

    Frames(3);
    EXPECT_NEAR(value, 0.2f, 1e-5f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(other, 5.0f);
    EXPECT_EQ(otherCompletions, 1);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(made, 0.0f) << "a tween made in a tick first moves in the next";
    Frames(1);
    EXPECT_NEAR(made, 0.5f, 1e-5f);
    Frames(5);
    EXPECT_EQ(made, 1.0f);
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

// A stand-in for a UI image: a colour and a fill amount.
class FakeImage : public Object, public IColorTarget, public IFillTarget, public IAnchoredPositionTarget {
public:
    Color GetColor() const override { return color; }
    void SetColor(Color c) override {
        color = c;
        ++writes;
    }
    float GetFillAmount() const override { return fill; }
    void SetFillAmount(float amount) override {
        fill = amount;
        ++writes;
    }
    Vec2 GetAnchoredPosition() const override { return anchored; }
    void SetAnchoredPosition(Vec2 position) override {
        anchored = position;
        ++writes;
    }
    Color color{0.2f, 0.4f, 0.6f, 1.0f};
    float fill = 0.0f;
    Vec2 anchored{};
    // Counts setter calls rather than changes, so a write of an equal value would be noticed too.
    int writes = 0;
};

TEST_F(TweenTest, UiTweensDriveTheirTargetsInterfacesAndDieWithThem) {
    FakeImage& image = scene->Create<FakeImage>();
    // Kept in memory past its release, to see that nothing writes to it once destroyed.
    const std::shared_ptr<Object> kept = image.shared_from_this();
    Tweens::Fade(image, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Fill(image, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::MoveAnchored(image, Vec2{100, -50}, 1.0f).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_EQ(image.color, (Color{0.2f, 0.4f, 0.6f, 0.5f})) << "a fade changes alpha only";
    EXPECT_NEAR(image.fill, 0.5f, 1e-5f);
    EXPECT_NEAR(image.anchored.x, 50.0f, 1e-4f);
    Frames(5);
    EXPECT_EQ(image.color.a, 0.0f);
    EXPECT_EQ(image.fill, 1.0f);

    // The colour tween starts from what the fade left behind: alpha goes from 0 to 1 and is 0.5 at
    // half time, and red goes from 0.2 to 1 and is 0.6.
    Tweens::ColorTo(image, Color{1, 1, 1, 1}, 1.0f).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(image.color.r, 0.6f, 1e-5f);
    EXPECT_NEAR(image.color.a, 0.5f, 1e-5f);
    image.Destroy();
    // Taken after Destroy and before the next tick, so a write by the colour tween, which still
    // has half its time to go, would raise the count.
    const int writes = image.writes;
    engine.Step(kStep);  // the image is released at the end of this frame
    EXPECT_EQ(writes, image.writes);
    Frames(10);
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(TweenTest, KillTweensOfEndsOnlyThatTargetsTweens) {
    Object& a = scene->Create<Object>("a");
    Object& b = scene->Create<Object>("b");
    Tween moveA = Tweens::Move(a, Vec3{1, 0, 0}, 1.0f);
    Tween scaleA = Tweens::Scale(a, 2.0f, 1.0f);
    Tween moveB = Tweens::Move(b, Vec3{1, 0, 0}, 1.0f);
    Frames(2);
    // The result is the number of tweens ended. With `true` they jump to their end values first,
    // which is why a stands at its goal after two of ten frames.
    EXPECT_EQ(manager.KillTweensOf(a, true), 2u);
    EXPECT_EQ(a.Position(), (Vec3{1, 0, 0}));
    EXPECT_EQ(a.LocalScale(), (Vec2{2, 2}));
    EXPECT_FALSE(moveA.IsActive());
    EXPECT_FALSE(scaleA.IsActive());
    EXPECT_TRUE(moveB.IsActive());
    EXPECT_EQ(manager.ActiveCount(), 1u);
}

TEST_F(TweenTest, BadDurationsAndObjectsOutsideAScene) {
    log::Capture capture;
    // A NaN duration is reported as an error but still gives a tween. It behaves like one of no
    // length: the first frame writes the end value and ends it.
    Tween bad = ValueTo(3.0f, std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(capture.Contains(log::Level::Error, "Tween duration must be a finite number of seconds, not nan"));
    engine.Step(kStep);
    EXPECT_EQ(value, 3.0f);
    EXPECT_FALSE(bad.IsActive());

    auto loose = std::make_shared<Object>("loose");
    // An object in no scene cannot lead to a tween manager, so the call warns and returns an empty
    // handle.
    Tween none = Tweens::Move(*loose, Vec3{1, 1, 0}, 1.0f);
    EXPECT_FALSE(none.IsActive());
    // Chained calls on an empty handle must do nothing and still return something to chain on, so
    // callers need no check after a failed start.
    none.SetEase(Ease::InBack).OnComplete([] {}).Kill();
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "Move tween not started: \"loose\" is in no scene"));
}

}  // namespace
}  // namespace engine::testing
