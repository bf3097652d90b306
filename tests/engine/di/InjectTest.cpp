/*
 * Checks how an object's Construct receives its collaborators, each found by parameter type in the
 * scene container or its project parent. Injection starts either from the object, through
 * InjectDependencies, or from the container, through Inject. The test classes keep what they were
 * handed, so that its address can be compared with what the containers resolve.
 */
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/Injectable.h"

namespace engine::di {
namespace {

struct WalletService {
    int gold = 10;
};
struct GameSettings {
    int version = 2;
};
struct IAdsRewarded {
    virtual ~IAdsRewarded() = default;
};
struct RewardedAds : IAdsRewarded {};
struct Analytics {};

// Stands in for the scene object base: the scene calls this on every object.
class SceneObject {
public:
    virtual ~SceneObject() = default;
    virtual void InjectDependencies(Container&) {}
};

// Parameter types tell required from optional: a missing reference such as the wallet raises an
// error, while a missing pointer such as the analytics arrives as null.
class ShopController : public SceneObject {
public:
    // The base InjectDependencies does nothing, so reaching Construct through a SceneObject
    // reference depends on this macro.
    POPPET_INJECTABLE()

    void Construct(WalletService& wallet, const GameSettings& settings, IAdsRewarded& ads, Analytics* analytics) {
        ++constructed;
        wallet_ = &wallet;
        settings_ = &settings;
        ads_ = &ads;
        analytics_ = analytics;
    }

    int constructed = 0;
    WalletService* wallet_ = nullptr;
    const GameSettings* settings_ = nullptr;
    IAdsRewarded* ads_ = nullptr;
    Analytics* analytics_ = nullptr;
};

class PlainObject : public SceneObject {
public:
    POPPET_INJECTABLE()
    int untouched = 5;
};

// The scene's project context and scene context.
struct Contexts : ::testing::Test {
    Contexts() {
        project.BindInstance(settings);
        project.BindInstance(std::make_shared<RewardedAds>());
        // Needs the concrete type bound on the line before.
        project.BindAs<IAdsRewarded, RewardedAds>();
        scene.BindSingle<WalletService>([] { return std::make_shared<WalletService>(); });
    }
    GameSettings settings;
    Container project;
    // Declared after its parent, so it is destroyed before it.
    Container scene{&project};
};

TEST_F(Contexts, InjectHandsEveryCollaboratorByTypeIncludingFromTheParent) {
    ShopController shop;
    SceneObject& asSceneObject = shop;

    asSceneObject.InjectDependencies(scene);

    EXPECT_EQ(shop.constructed, 1);
    // The wallet is a single, so this returns the object already made during injection.
    EXPECT_EQ(shop.wallet_, &scene.Resolve<WalletService>());
    EXPECT_EQ(shop.settings_, &settings);
    EXPECT_EQ(shop.ads_, static_cast<IAdsRewarded*>(&project.Resolve<RewardedAds>()));
    EXPECT_EQ(shop.analytics_, nullptr);
}

TEST_F(Contexts, OptionalCollaboratorIsHandedWhenBound) {
    Analytics analytics;
    scene.BindInstance(analytics);
    ShopController shop;
    scene.Inject(shop);
    EXPECT_EQ(shop.analytics_, &analytics);
}

TEST_F(Contexts, MissingCollaboratorNamesItAndItsConsumer) {
    // Sees the project but not the scene: settings and ads are found, and only the wallet is
    // missing.
    Container lonely(&project);
    ShopController shop;
    try {
        shop.InjectDependencies(lonely);
        ADD_FAILURE() << "injection without a wallet succeeded";
    } catch (const std::logic_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("WalletService"), std::string::npos) << message;
        EXPECT_NE(message.find("ShopController::Construct"), std::string::npos) << message;
    }
    // A failed lookup must come before the call, so Construct does not run with part of its
    // arguments.
    EXPECT_EQ(shop.constructed, 0);
}

TEST_F(Contexts, ObjectWithoutConstructIsLeftAlone) {
    PlainObject plain;
    plain.InjectDependencies(scene);
    int number = 3;
    // Even a type that is no class may be passed; without a Construct the call changes nothing.
    scene.Inject(number);
    EXPECT_EQ(plain.untouched, 5);
    EXPECT_EQ(number, 3);
}

TEST_F(Contexts, InheritedConstructIsCalled) {
    // Declares no Construct itself, so the one in its base has to be found.
    struct SpecialShop : ShopController {};
    SpecialShop shop;
    scene.Inject(shop);
    EXPECT_EQ(shop.constructed, 1);
}

}  // namespace
}  // namespace engine::di
