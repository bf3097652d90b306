/*
 * Steps an Engine by hand and checks in which order objects are constructed, awakened, enabled,
 * started, disabled and destroyed. Recorder objects write these calls into a journal owned by the
 * fixture, and a test usually clears it just before the action it is about. A scene must be
 * registered before it can be loaded, and objects are then created through the active scene.
 * Further tests cover asynchronous loading, fixed steps, the limits on frame time, and systems
 * added in the middle of a tick.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Writes every lifecycle call into a shared journal.
class Recorder : public Object {
public:
    Recorder(std::string name, Journal& journal) : Object(std::move(name)), journal_(journal) {}
    // "construct" marks the injection of dependencies, which is a separate call after the C++
    // constructor.
    void InjectDependencies(di::Container&) override { Note("construct"); }
    // Updates are counted and not written down, so that the journal holds only the one-time calls
    // and can be compared as a whole.
    int updates = 0;
    int fixedUpdates = 0;

protected:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update(const FrameTime&) override { ++updates; }
    void FixedUpdate(const FrameTime&) override { ++fixedUpdates; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& what) { journal_.push_back(Name() + ":" + what); }
    Journal& journal_;
};

struct CoreFixture : ::testing::Test {
    Journal journal;  // outlives the engine, whose teardown still writes to it
    Engine engine;

    // The steps build the scene in order; an asynchronous load runs one of them per frame.
    void RegisterScene(int index, const std::string& name, std::vector<std::function<void(Scene&)>> steps) {
        engine.Scenes().Register(index, SceneDefinition{name, nullptr, std::move(steps)});
    }
};

TEST_F(CoreFixture, ConstructRunsOnEveryObjectBeforeAnyStarts) {
    RegisterScene(0, "Initial", {[&](Scene& s) {
                      s.Create<Recorder>("a", journal);
                      s.Create<Recorder>("b", journal).AddChild<Recorder>("c", journal);
                  }});
    ASSERT_TRUE(engine.Scenes().LoadScene(0));
    engine.Step(1.0 / 60);
    // Awake and enable come as a pair for each object, but no start runs until the last object,
    // the child c, is enabled. An object can therefore rely in Start on the others being awake.
    const Journal expected = {"a:construct", "b:construct", "c:construct", "a:awake", "a:enable", "b:awake",
                              "b:enable",    "c:awake",     "c:enable",    "a:start", "b:start",  "c:start"};
    EXPECT_EQ(journal, expected);
}

TEST_F(CoreFixture, InactiveObjectsGetNoUpdatesAndAwakeOnFirstActivation) {
    RegisterScene(0, "Initial", {});
    engine.Scenes().LoadScene(0);
    Scene& scene = *engine.Scenes().ActiveScene();
    Recorder& parent = scene.Create<Recorder>("p", journal);
    Recorder& child = parent.AddChild<Recorder>("c", journal);
    parent.SetActive(false);
    engine.RunFrames(3, 0.02);
    // The child's own flag stays true; the inactive parent alone keeps it from updating.
    EXPECT_EQ(child.updates, 0);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());

    journal.clear();
    parent.SetActive(true);
    engine.Step(0.02);
    EXPECT_EQ(child.updates, 1);
    // Reactivation brings enable but no awake. Start had been held back during the three inactive
    // frames and comes with the next step, parent first.
    EXPECT_EQ(journal, (Journal{"p:enable", "c:enable", "p:start", "c:start"}));
}

TEST_F(CoreFixture, CreatedAtRuntimeIsConstructedAwakenedAndEnabledAtOnce) {
    RegisterScene(0, "Initial", {});
    engine.Scenes().LoadScene(0);
    engine.Step(0.02);
    journal.clear();
    Recorder& late = engine.Scenes().ActiveScene()->Create<Recorder>("late", journal);
    // No step is needed for these three calls. Start is absent because it waits for the next
    // frame.
    EXPECT_EQ(journal, (Journal{"late:construct", "late:awake", "late:enable"}));
    engine.Step(0.02);
    EXPECT_EQ(late.updates, 1);
}

TEST_F(CoreFixture, DestroyHidesFromHandlesAtOnceAndReleasesAtFrameEnd) {
    RegisterScene(0, "Initial", {});
    engine.Scenes().LoadScene(0);
    Recorder& r = engine.Scenes().ActiveScene()->Create<Recorder>("r", journal);
    r.AddChild<Recorder>("kid", journal);
    Handle<Recorder> handle = r.GetHandle<Recorder>();
    engine.Step(0.02);
    journal.clear();
    // From here the handle reports the object as gone, but its memory stays until the end of the
    // next step. After that step the reference r must not be used.
    r.Destroy();
    EXPECT_FALSE(handle.Alive());
    EXPECT_TRUE(journal.empty());
    engine.Step(0.02);
    // Each object is disabled and then destroyed before its child gets its turn.
    EXPECT_EQ(journal, (Journal{"r:disable", "r:destroy", "kid:disable", "kid:destroy"}));
    EXPECT_EQ(engine.Scenes().ActiveScene()->ObjectCount(), 0u);
}

TEST_F(CoreFixture, SurvivorsOutliveSceneLoadsAndOthersAreDestroyed) {
    RegisterScene(0, "Initial", {[&](Scene& s) { s.Create<Recorder>("keep", journal); s.Create<Recorder>("drop", journal); }});
    RegisterScene(1, "Game", {});
    engine.Scenes().LoadScene("Initial");
    // Relies on the search returning "keep", which was created first. Were "drop" found and
    // preserved instead, the last check would fail.
    auto* keep = engine.FindObjectOfType<Recorder>();
    ASSERT_NE(keep, nullptr);
    keep->DontDestroyOnLoad();
    Handle<Recorder> kept = keep->GetHandle<Recorder>();
    engine.Step(0.02);
    engine.Scenes().LoadScene(1);  // outside a frame: at once
    EXPECT_EQ(engine.Scenes().ActiveSceneIndex(), 1);
    EXPECT_TRUE(kept.Alive());
    EXPECT_EQ(engine.FindObjectOfType<Recorder>(), kept.Get());
    // The load ran outside a frame, so the destruction is already in the journal without another
    // step.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "drop:destroy"), journal.end());
}

TEST_F(CoreFixture, AsyncLoadBuildsOneStepAFrameThenActivates) {
    RegisterScene(0, "Initial", {});
    int built = 0;
    RegisterScene(1, "Game", {[&](Scene&) { ++built; }, [&](Scene&) { ++built; }, [&](Scene& s) {
                                  ++built;
                                  s.Create<Recorder>("g", journal);
                              }});
    engine.Scenes().LoadScene(0);
    auto op = engine.Scenes().LoadSceneAsync(1);
    ASSERT_TRUE(op);
    std::vector<float> progress;
    // The limit of 10 ends the loop should the load never finish. Until it is done the old scene
    // has to stay active.
    while (!op->IsDone() && progress.size() < 10) {
        EXPECT_EQ(engine.Scenes().ActiveSceneIndex(), 0);
        engine.Step(0.02);
        progress.push_back(op->Progress());
    }
    EXPECT_EQ(built, 3);
    // Three frames run the build steps and a fourth activates the scene.
    EXPECT_EQ(progress.size(), 4u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(engine.Scenes().ActiveSceneIndex(), 1);
}

TEST_F(CoreFixture, UnknownSceneIsRefused) {
    EXPECT_FALSE(engine.Scenes().LoadScene(7));
    EXPECT_FALSE(engine.Scenes().LoadScene("Nowhere"));
    EXPECT_EQ(engine.Scenes().LoadSceneAsync(7), nullptr);
    // The refused loads leave no scene active, which the index shows as -1.
    EXPECT_EQ(engine.Scenes().ActiveSceneIndex(), -1);
}

struct FixedStepCase {
    double frameStep;
    double timeScale;
    int frames;
    // The total over all frames, not the number per frame.
    int expectedFixedSteps;
};

class FixedStepCatchUp : public CoreFixture, public ::testing::WithParamInterface<FixedStepCase> {};

TEST_P(FixedStepCatchUp, RunsWholeStepsUpToTheCap) {
    const FixedStepCase c = GetParam();
    engine.Settings().fixedDeltaTime = 0.02;
    engine.Settings().maxFixedStepsPerFrame = 5;
    // Raised so that the 0.5 s frame is not shortened first and really runs into the limit of five
    // steps.
    engine.Settings().maximumDeltaTime = 1.0;
    engine.SetTimeScale(c.timeScale);
    RegisterScene(0, "Initial", {});
    engine.Scenes().LoadScene(0);
    Recorder& r = engine.Scenes().ActiveScene()->Create<Recorder>("r", journal);
    // A frame of zero length lets the object start without adding time towards a fixed step.
    engine.Step(0.0);  // start
    engine.RunFrames(c.frames, c.frameStep);
    EXPECT_EQ(r.fixedUpdates, c.expectedFixedSteps);
}

// The scaled frame time decides: 0.02 s at double speed is 0.04 s, two steps a frame, 10 in five
// frames. A 0.5 s frame would hold 25 steps but runs five, so two frames give 10.
INSTANTIATE_TEST_SUITE_P(Cases, FixedStepCatchUp,
                         ::testing::Values(FixedStepCase{0.02, 1.0, 10, 10},   // one per frame
                                           FixedStepCase{0.01, 1.0, 10, 5},    // every other frame
                                           FixedStepCase{0.06, 1.0, 2, 6},     // three per frame
                                           FixedStepCase{0.5, 1.0, 2, 10},     // capped at five, backlog dropped
                                           FixedStepCase{0.02, 0.0, 10, 0},    // frozen time
                                           FixedStepCase{0.02, 2.0, 5, 10}));  // double speed

TEST_F(CoreFixture, LongStallIsCappedAtTheMaximumStep) {
    engine.Settings().maximumDeltaTime = 0.25;
    engine.Step(30.0);
    EXPECT_DOUBLE_EQ(engine.Time().deltaTime, 0.25);
    // The unscaled clock also advances by the shortened step, not by the 30 s passed in.
    EXPECT_DOUBLE_EQ(engine.Time().unscaledTime, 0.25);
    engine.SetTimeScale(0.0);
    engine.Step(0.1);
    EXPECT_DOUBLE_EQ(engine.Time().deltaTime, 0.0);
    // Time scale 0 stops the scaled delta only; unscaled time goes on, and 0.1 s is below the 0.25
    // s limit.
    EXPECT_DOUBLE_EQ(engine.Time().unscaledDeltaTime, 0.1);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

struct CountingSystem : ISystem {
    int ticks = 0;
    void Tick(const FrameTime&) override { ++ticks; }
};

// Adds another system from inside its own tick, as the first tween started
// by a routine does.
struct SpawningSystem : ISystem {
    // Has to be set before the first step, because Tick uses it without a check.
    Engine* engine = nullptr;
    void Tick(const FrameTime&) override {
        // Sixteen additions would make a container that reallocates as it grows do so while the
        // engine is still going through its systems.
        for (int i = 0; i < 16; ++i) engine->AddSystem<CountingSystem>();
    }
};

TEST(EngineSystems, ASystemAddedDuringATickIsSafeAndTicksTheSameFrame) {
    Engine engine;
    engine.AddSystem<SpawningSystem>().engine = &engine;
    engine.Step(0.02);
    ASSERT_NE(engine.GetSystem<CountingSystem>(), nullptr);
    // Exactly one tick: the new system is reached in the frame that added it, and not twice.
    EXPECT_EQ(engine.GetSystem<CountingSystem>()->ticks, 1);
}

}  // namespace
}  // namespace engine
