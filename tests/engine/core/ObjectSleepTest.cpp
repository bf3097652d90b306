/*
 * Checks which objects receive their late update, and in what order, when objects sleep, wake, are
 * destroyed, are made or change parent, partly in the middle of a frame. Actors append their names
 * to a shared journal as Engine::Step reaches them, so the journal after one step is the call
 * order of that frame. The table cases work on four actors, while the other two tests drive a
 * scene by hand. A test takes one step before it measures anything and clears the journal before
 * each measured step, because names would otherwise pile up from earlier frames.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Writes its name into the journal at each late update, then does what its
// case asks of it (wakes or puts to sleep itself or another).
class Actor : public Object {
public:
    Actor(std::string name, Journal& journal) : Object(std::move(name)), journal_(journal) {}
    void Sleep() { SleepUntilWoken(); }
    // Runs after the name is journaled, so an actor that puts itself to sleep here still shows up
    // in that frame. May stay empty.
    std::function<void()> onCall;

protected:
    void LateUpdate(const FrameTime&) override {
        journal_.push_back(Name());
        if (onCall) onCall();
    }

private:
    // Held by reference, so the journal must outlive the actors; the tests declare it before the
    // engine for that reason.
    Journal& journal_;
};

struct SleepCase {
    const char* what;
    std::vector<std::string> asleep;  // put to sleep before the first frame
    // During its call on the first frame: who does what to whom.
    struct Act {
        std::string by;
        // True wakes the target, false puts it to sleep.
        bool wake;
        std::string whom;
    };
    // Applied in the order listed; several acts by one actor all happen within its single call.
    std::vector<Act> acts;
    Journal firstFrame;
    // Expected from a further step in which no act runs, so it shows what the first frame left
    // behind.
    Journal secondFrame;
};

class ObjectSleep : public ::testing::TestWithParam<SleepCase> {};

TEST_P(ObjectSleep, KeepsTheOrderAndTheFrameUnderWay) {
    const SleepCase& c = GetParam();
    Journal journal;
    Engine engine;
    engine.Scenes().Register(0, SceneDefinition{"Initial", nullptr, {}});
    ASSERT_TRUE(engine.Scenes().LoadScene(0));
    Scene& scene = *engine.Scenes().ActiveScene();
    std::map<std::string, Actor*> actors;
    // The order of creation is the order the expected journals rely on.
    for (const char* name : {"a", "b", "c", "d"}) actors[name] = &scene.Create<Actor>(name, journal);
    // Takes the new actors through one frame before anybody is put to sleep; its journal entries
    // are cleared before the first measured step.
    engine.Step(0.02);
    for (const std::string& name : c.asleep) actors[name]->Sleep();
    bool first = true;
    for (const SleepCase::Act& act : c.acts) {
        Actor* whom = actors[act.whom];
        const bool wake = act.wake;
        // Copied before onCall is replaced, so that a second act by the same actor extends the
        // first instead of dropping it. For {a, sleep, c} and {a, wake, c} the later function
        // calls the earlier one first, so c goes to sleep and is then woken.
        std::function<void()> previous = actors[act.by]->onCall;
        // The flag is captured by reference: setting it to false after the first measured step
        // turns off the acts of every actor at once.
        actors[act.by]->onCall = [&first, whom, wake, previous] {
            if (previous) previous();
            if (!first) return;
            if (wake) {
                whom->Wake();
            } else {
                whom->Sleep();
            }
        };
    }
    journal.clear();
    engine.Step(0.02);
    EXPECT_EQ(journal, c.firstFrame) << c.what;
    first = false;
    journal.clear();
    engine.Step(0.02);
    EXPECT_EQ(journal, c.secondFrame) << c.what;
}

// What counts is whether the frame has already passed the target's place. With a waking c, the
// frame has yet to reach c, so c is called at once; with c waking b, the place of b is behind, so
// b is missing from the first journal and returns in the second. Going to sleep mirrors this: a
// stopping c takes effect at once, c stopping a only from the next frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectSleep,
    ::testing::Values(
        SleepCase{"asleep: no calls until woken", {"b", "d"}, {}, {"a", "c"}, {"a", "c"}},
        SleepCase{"woken by one before it: called the same frame, in its place",
                  {"c"}, {{"a", true, "c"}}, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
        SleepCase{"woken by one after it: called from the next frame on",
                  {"b"}, {{"c", true, "b"}}, {"a", "c", "d"}, {"a", "b", "c", "d"}},
        SleepCase{"asleep in its own call: the next one is still called",
                  {}, {{"b", false, "b"}}, {"a", "b", "c", "d"}, {"a", "c", "d"}},
        SleepCase{"put to sleep by one before it: not called that frame",
                  {}, {{"a", false, "c"}}, {"a", "b", "d"}, {"a", "b", "d"}},
        SleepCase{"put to sleep by one after it: called that frame",
                  {}, {{"c", false, "a"}}, {"a", "b", "c", "d"}, {"b", "c", "d"}},
        SleepCase{"asleep and woken in one call: called as before",
                  {}, {{"a", false, "c"}, {"a", true, "c"}}, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
        SleepCase{"each wakes the next asleep one: all called that frame",
                  {"b", "c", "d"}, {{"a", true, "b"}, {"b", true, "c"}, {"c", true, "d"}},
                  {"a", "b", "c", "d"}, {"a", "b", "c", "d"}}));

// Destroying a sleeper and then waking it must not bring it back, and a maker that falls asleep
// must not take the object it has just made with it.
TEST(ObjectSleepLife, AnObjectMadeOrDestroyedWhileAsleepIsHandledAsAnyOther) {
    Journal journal;
    Engine engine;
    engine.Scenes().Register(0, SceneDefinition{"Initial", nullptr, {}});
    ASSERT_TRUE(engine.Scenes().LoadScene(0));
    Scene& scene = *engine.Scenes().ActiveScene();
    Actor& first = scene.Create<Actor>("first", journal);
    Actor& gone = scene.Create<Actor>("gone", journal);
    engine.Step(0.02);
    gone.Sleep();
    gone.Destroy();
    gone.Wake();
    // Made during the frame by an object that then sleeps: it waits for the
    // next frame, and keeps its place after its maker.
    bool made = false;
    first.onCall = [&] {
        // The maker is called again after it is woken; without this check it would make a second
        // object and the final count would be 3.
        if (made) return;
        made = true;
        first.Sleep();
        scene.Create<Actor>("late", journal);
    };
    journal.clear();
    engine.Step(0.02);
    EXPECT_EQ(journal, (Journal{"first"}));
    first.Wake();
    journal.clear();
    engine.Step(0.02);
    EXPECT_EQ(journal, (Journal{"first", "late"}));
    // The maker and the late object remain; the destroyed sleeper no longer counts.
    EXPECT_EQ(scene.ObjectCount(), 2u);
}

// Moving an object under another parent in its scene, or out to the roots,
// keeps it in the frame's calls once, in its place.
TEST(ObjectSleepLife, AnObjectMovedToAnotherParentIsCalledOnceAFrame) {
    Journal journal;
    Engine engine;
    engine.Scenes().Register(0, SceneDefinition{"Initial", nullptr, {}});
    ASSERT_TRUE(engine.Scenes().LoadScene(0));
    Scene& scene = *engine.Scenes().ActiveScene();
    Actor& holder = scene.Create<Actor>("holder", journal);
    Actor& moved = scene.Create<Actor>("moved", journal);
    Actor& last = scene.Create<Actor>("last", journal);
    engine.Step(0.02);
    const std::size_t objects = scene.ObjectCount();
    struct Move {
        const char* what;
        Object* parent;
    };
    // The rounds build on each other: the object starts as a root, goes under the first actor,
    // back to the roots, then under the last one. The expected order stays the same throughout,
    // even when the parent is called after its child.
    for (const Move& move : {Move{"root under a parent", &holder}, Move{"child to the roots", nullptr},
                             Move{"under a parent again", &last}}) {
        SCOPED_TRACE(move.what);
        moved.SetParent(move.parent);
        journal.clear();
        engine.Step(0.02);
        EXPECT_EQ(journal, (Journal{"holder", "moved", "last"}));
        EXPECT_EQ(scene.ObjectCount(), objects);
        // Asleep and woken where it now stands.
        moved.Sleep();
        journal.clear();
        engine.Step(0.02);
        EXPECT_EQ(journal, (Journal{"holder", "last"}));
        // The first step of the next round expects the object back in the journal, at its new
        // place in the tree.
        moved.Wake();
    }
}

}  // namespace
}  // namespace engine
