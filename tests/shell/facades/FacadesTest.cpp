/*
 * Drives the social and mobile facades over local versions of the platform services and checks
 * what reaches those services and what comes back. The fixture binds the services, then loads a
 * scene that creates both facades. The tests act from both sides: they call a facade and read
 * counters on the local service, or trigger an event on the service and look at the callback or
 * the engine's time.
 */
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/sdk/mobileservices/LocalDeviceFeedback.h"
#include "engine/sdk/mobileservices/LocalGameServices.h"
#include "engine/sdk/mobileservices/LocalNotifications.h"
#include "engine/sdk/social/LocalSocialSdk.h"
#include "engine/time/Clock.h"
#include "shell/facades/MobileServicesFacade.h"
#include "shell/facades/SocialSdkService.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::sdk;

class FacadesTest : public testing::Test {
protected:
    // The services are bound before the scene is loaded, so the facades made by it can resolve
    // them. No product store is among them, which the last test relies on.
    FacadesTest() {
        auto& c = engine.ProjectContainer();
        c.BindInstance<ISocialSdk>(social);
        c.BindInstance<ILocalNotifications>(notifications);
        c.BindInstance<IGameServices>(gameServices);
        c.BindInstance<IDeviceFeedback>(device);
        engine.Scenes().Register(1, engine::SceneDefinition{"Game", nullptr, {[](engine::Scene& scene) {
                                                                  scene.Create<game::SocialSdkService>();
                                                                  scene.Create<game::MobileServicesFacade>();
                                                              }}});
        engine.Scenes().LoadScene(1);
    }
    // The active scene must hold a T, since the pointer found is dereferenced at once.
    template <class T>
    T& Find() {
        return *engine.Scenes().ActiveScene()->FindObjectOfType<T>();
    }

    engine::io::testing::TempFolder folder{"poppet_facades"};
    engine::ManualClock clock;
    LocalSocialSdk social;
    LocalNotifications notifications{&clock, folder / "n.json"};
    LocalGameServices gameServices{"p", 0.0};
    LocalDeviceFeedback device;
    // Declared last and so destroyed first, together with its scenes, while the bound services
    // still exist.
    engine::Engine engine;
};

TEST_F(FacadesTest, GameTimeStandsStillWhileTheSocialSdkCoversTheGame) {
    auto& service = Find<game::SocialSdkService>();
    service.Initialize();
    EXPECT_EQ(social.Activations(), 1);
    social.ShowOwnScreen();
    EXPECT_EQ(engine.Time().timeScale, 0.0);
    // At normal speed these frames would add 0.3 s; with a time scale of 0 the game time stays at
    // 0.
    engine.RunFrames(3, 0.1);
    EXPECT_EQ(engine.Time().time, 0.0);
    social.CloseOwnScreen();
    EXPECT_EQ(engine.Time().timeScale, 1.0);
    service.Initialize();  // started already: only activates
    EXPECT_EQ(social.InitCalls(), 1);
    EXPECT_EQ(social.Activations(), 2);
}

TEST_F(FacadesTest, AFailedSocialStartIsAWarning) {
    // Makes the start report failure. The service must then warn and not activate, so the count
    // stays 0.
    social.ScriptInit(false);
    engine::log::Capture capture;
    Find<game::SocialSdkService>().Initialize();
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "social SDK"));
    EXPECT_EQ(social.Activations(), 0);
}

TEST_F(FacadesTest, TheMobileServicesFacadeForwardsToThePackage) {
    auto& facade = Find<game::MobileServicesFacade>();
    notifications.Start();
    std::string opened;
    engine::Connection subscription =
        facade.SubscribeOnLocalNotification([&](const LocalNotification& n) { opened = n.content.title; });
    // The manual clock does not run on by itself, so a time 10 ticks ahead stays in the future and
    // the notification stays pending until the test opens it.
    facade.NotifyUser({"Hello", "there"}, clock.UtcNowTicks() + 10);
    ASSERT_EQ(notifications.Pending().size(), 1u);
    notifications.Open(notifications.Pending()[0].id);
    EXPECT_EQ(opened, "Hello");
    facade.UnSubscribeOnLocalNotification(subscription);
    facade.NotifyUser({"Again", ""}, clock.UtcNowTicks() + 10);
    notifications.Open(notifications.Pending()[0].id);
    // The second notification was opened too, so the old title shows that the callback is no
    // longer called.
    EXPECT_EQ(opened, "Hello");

    std::string login;
    auto onLogin = facade.SubscribeOnLogin([&](const std::string& id) { login = id; });
    // The subscription comes first because starting the services is what reports the login.
    gameServices.Start();
    EXPECT_EQ(login, "p");
    facade.Vibrate();
    facade.RequestRating();
    EXPECT_EQ(device.Vibrations(), 1);
    EXPECT_EQ(device.RatingRequests(), 1);
    EXPECT_TRUE(facade.GetAllProducts().empty());  // no store bound
    // Without a store the facade still answers, with an empty list and with not owned.
    EXPECT_FALSE(facade.CheckProductOwnership("no_ads"));
}

}  // namespace
