/*
 * Tests fetching a single scene object per type through a static call that takes the engine. The
 * fixture loads a scene first, because the lookups and creations work on the active scene. From
 * there the call makes an object only when it finds none, returns one that was already placed, and
 * a duplicate that asks to outlive scene loads is destroyed instead.
 */
#include "tests/foundation/pool/Singleton.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace game {

class SingletonTestService : public Singleton<SingletonTestService> {
public:
    using Singleton::Singleton;
};

namespace {

using ScreenService = SingletonTestService;

class SingletonTest : public ::testing::Test {
protected:
    SingletonTest() {
        engine.Scenes().Register(0, engine::SceneDefinition{"Initial", nullptr, {}});
        engine.Scenes().LoadScene(0);
    }
    engine::Engine engine;
};

TEST_F(SingletonTest, InstanceIsMadeOnceWhenNoneIsInTheScene) {
    EXPECT_FALSE(ScreenService::HasInstance());
    ScreenService& first = ScreenService::Instance(engine);
    EXPECT_EQ(first.Name(), "(singleton) game::SingletonTestService");
    EXPECT_EQ(&ScreenService::Instance(engine), &first);
    EXPECT_EQ(engine.Scenes().ActiveScene()->FindObjectsOfType<ScreenService>().size(), 1u);

    // Once its object is destroyed, the next call makes another.
    first.Destroy();
    EXPECT_FALSE(ScreenService::HasInstance());
    // Comparing addresses tells the two objects apart only while the destroyed one still occupies
    // its memory.
    EXPECT_NE(&ScreenService::Instance(engine), &first);
}

TEST_F(SingletonTest, FindsASceneObjectAndRefusesASecondOne) {
    ScreenService& placed = engine.Scenes().ActiveScene()->Create<ScreenService>("placed");
    EXPECT_EQ(&ScreenService::Instance(engine), &placed);

    ScreenService& second = engine.Scenes().ActiveScene()->Create<ScreenService>("second");
    // The refused call destroys its own object, so placed remains the instance and can still be
    // kept.
    EXPECT_FALSE(second.SetDontDestroy(engine));
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_TRUE(placed.SetDontDestroy(engine));
    EXPECT_TRUE(placed.SurvivesSceneLoads());
}

}  // namespace
}  // namespace game
