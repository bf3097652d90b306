/*
 * Checks that what a scene binds is handed to its objects through Construct before their Awake
 * runs. The scene definition carries one function that binds a wallet into the container and one
 * that creates the shop; once the scene is loaded, the test finds the shop and reads what it
 * recorded.
 */
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Wallet {
    int gold = 0;
};

// Takes its collaborators through Construct, like every game service.
class Shop : public Object {
public:
    using Object::Object;
    POPPET_INJECTABLE()
    void Construct(Wallet& wallet) { wallet_ = &wallet; }
    Wallet* wallet_ = nullptr;
    bool walletSeenAtAwake = false;

protected:
    // Records the order of the two calls, since wallet_ read after loading cannot tell whether
    // Construct came first.
    void Awake() override { walletSeenAtAwake = wallet_ != nullptr; }
};

TEST(SceneInjection, SceneBindingsReachObjectsBeforeTheyAwake) {
    Engine engine;
    Wallet projectWallet;
    engine.Scenes().Register(0, SceneDefinition{"Initial",
                                                [&](di::Container& c, Scene&) { c.BindInstance(projectWallet); },
                                                {[](Scene& s) { s.Create<Shop>("shop"); }}});
    engine.Scenes().LoadScene(0);
    Shop* shop = engine.FindObjectOfType<Shop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->wallet_, &projectWallet);
    EXPECT_TRUE(shop->walletSeenAtAwake);

    // Objects created later are injected from the same scene container.
    Shop& late = engine.Scenes().ActiveScene()->Create<Shop>("late");
    EXPECT_EQ(late.wallet_, &projectWallet);
}

}  // namespace
}  // namespace engine
