/*
 * Installs the shell's installers into real containers and checks what they start, bind and log.
 * The ad test collects the calls in one shared list and compares it whole. The key tests load JSON
 * files and look at both the values returned and the errors captured. The scene and settings tests
 * compare addresses, because a resolved object has to be the very one that was created or is held
 * by the settings root, not an equal copy.
 */
#include "app/GameSignals.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/signal/SignalBus.h"
#include "shell/bindings/AdsInstaller.h"
#include "shell/bindings/InitialSceneInstaller.h"
#include "shell/bindings/ServiceKeys.h"
#include "shell/bindings/SettingsInstallers.h"
#include "shell/debug/DebugLogManager.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Records the starts of both ad wrappers, in order.
struct RecordingAds final : game::IRewardedAdsStarter, game::IInterstitialAdsStarter {
    void Initialize(const std::string& appKey, const std::string& placement) override {
        calls.push_back("rewarded:" + appKey + ":" + placement);
    }
    void Initialize(const std::string& appKey) override { calls.push_back("interstitial:" + appKey); }
    // The bind callback of the test writes here too, so one comparison proves the order across
    // both wrappers and the binding.
    std::vector<std::string> calls;
};

TEST(AdsInstaller, StartsBothWrappersWithTheKeyOfItsModeThenBinds) {
    for (const bool testMode : {true, false}) {
        RecordingAds ads;
        game::AdsInstaller installer;
        // The letters tell the keys apart: the a key is expected with test mode off, the b key
        // with it on, and the c key in neither.
        installer.SetKeys(game::AdsServiceKeys{"aaaaaaaaa", "bbbbbbbbb", "ccccccccc", "", "DefaultRewardedVideo"});
        installer.testMode = testMode;
        installer.rewardedAds = &ads;
        installer.interstitialAds = &ads;
        installer.bindAdServices = [&](engine::di::Container&) { ads.calls.push_back("bind"); };
        engine::di::Container container;
        container.Install(installer);
        const std::string key = testMode ? "bbbbbbbbb" : "aaaaaaaaa";
        EXPECT_EQ(ads.calls,
                  (std::vector<std::string>{"rewarded:" + key + ":DefaultRewardedVideo", "interstitial:" + key, "bind"}));
    }
    // With no wrapper, key or callback assigned, the install has to return normally and report two
    // errors. The capture is made before it so that both are counted.
    game::AdsInstaller unassigned;
    engine::log::Capture capture;
    engine::di::Container container;
    container.Install(unassigned);
    EXPECT_EQ(capture.Errors().size(), 2u);
    EXPECT_TRUE(game::AdsInstaller{}.testMode);
}

TEST(ServiceKeys, TheShippedConfigurationHoldsKeysOfTheRightForm) {
    engine::log::Capture capture;
    // The path starts at the source folder, so the result does not depend on the directory the
    // test is run from.
    const game::ServiceKeys keys =
        game::LoadServiceKeys(std::filesystem::path(POPPET_SOURCE_DIR) / "assets/config/services.json");
    EXPECT_TRUE(capture.Errors().empty());
    // Only lengths are compared for the keys, so a failure prints a number and not the key itself.
    EXPECT_EQ(keys.ads.appKeyAndroid.size(), 9u);
    EXPECT_EQ(keys.ads.testAppKeyAndroid.size(), 9u);
    EXPECT_EQ(keys.ads.appKeyIos.size(), 9u);
    EXPECT_TRUE(keys.ads.testAppKeyIos.empty());
    EXPECT_EQ(keys.ads.rewardedAdPlacementName, "DefaultRewardedVideo");
    EXPECT_EQ(keys.tracker.sdkKeyAndroid.size(), 20u);
#ifdef NDEBUG
    // NDEBUG also turns assert off, so each kind of build checks the one answer that fits it.
    EXPECT_FALSE(game::IsDevelopmentBuild());
#else
    EXPECT_TRUE(game::IsDevelopmentBuild());
#endif
}

TEST(ServiceKeys, ABadFileIsLoggedAndABadKeyIsNamedButNeverQuoted) {
    const engine::io::testing::TempFolder folder("poppet_keys");
    engine::io::AtomicWrite(folder / "bad.json", "{ nope");
    // This is valid JSON, but its key has 10 characters where the shipped ones have 9. The value
    // is still returned as read, and the absent placement name falls back to its default.
    engine::io::AtomicWrite(folder / "shape.json", R"({"ads": {"appKeyAndroid": "SECRET-KEY"}})");
    engine::log::Capture capture;
    EXPECT_TRUE(game::LoadServiceKeys(folder / "bad.json").ads.appKeyAndroid.empty());
    EXPECT_TRUE(game::LoadServiceKeys(folder / "missing.json").ads.appKeyAndroid.empty());
    const auto keys = game::LoadServiceKeys(folder / "shape.json");
    EXPECT_EQ(keys.ads.appKeyAndroid, "SECRET-KEY");
    EXPECT_EQ(keys.ads.rewardedAdPlacementName, "DefaultRewardedVideo");
    // An ASSERT, because the next line reads index 2 and must not run with fewer than three
    // errors.
    ASSERT_EQ(capture.Errors().size(), 3u);
    EXPECT_NE(capture.Errors()[2].find("ads.appKeyAndroid"), std::string::npos);
    // Looking for the first part of the value also catches a message that quotes it cut short.
    for (const auto& message : capture.Errors()) EXPECT_EQ(message.find("SECRET"), std::string::npos);
}

TEST(InitialSceneInstaller, TheConsoleIsMadeOnceFromItsTemplateAndSurvives) {
    engine::Engine engine;
    int made = 0;
    // The factory counts its calls, so a second install that made another console would show as 2.
    game::InitialSceneInstaller installer(engine, [&](engine::Scene& scene) -> game::DebugLogManager& {
        ++made;
        return scene.Create<game::DebugLogManager>("Console");
    });
    engine::Scene scene(engine, 0, "Initial", &engine.ProjectContainer());
    scene.Container().Install(installer);
    scene.Container().Install(installer);  // the scene loaded again
    auto& first = scene.Container().Resolve<game::DebugLogManager>();
    auto& second = scene.Container().Resolve<game::DebugLogManager>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(first.Name(), "Console");
    // The persistent scene must own the console, or it would go when another scene is loaded.
    EXPECT_EQ(engine.PersistentScene().FindObjectOfType<game::DebugLogManager>(), &first);
}

TEST(SettingsInstallers, MemberRecordsAreTheRootsOwnAndTheSignalsAreDeclared) {
    game::GameSettings gameSettings;
    gameSettings.metaSettings = game::MetaSettings{};
    // A value set by hand, to be recognised after the resolve.
    gameSettings.metaSettings->startTasksCount = 9;
    game::MergeSettings mergeSettings;
    engine::di::Container container;
    game::GameSignalsInstaller signals;
    game::GameSettingsInstaller gameInstaller(gameSettings, signals);
    game::MergeSettingsInstaller mergeInstaller(mergeSettings);
    // No signal bus is bound directly in this test; the one resolved below can only come from
    // these installs.
    container.Install(gameInstaller);
    container.Install(mergeInstaller);
    // The container hands out the member inside the root, so the root has to outlive it. Here both
    // roots are declared before the container and so are destroyed after it.
    EXPECT_EQ(&container.Resolve<game::MetaSettings>(), &*gameSettings.metaSettings);
    EXPECT_EQ(container.Resolve<game::MetaSettings>().startTasksCount, 9);
    EXPECT_EQ(&container.Resolve<game::DailyDealsSettings>(), &*gameSettings.dailyDealsSettings);
    EXPECT_EQ(&container.Resolve<game::SpawnSettings>(), &*mergeSettings.spawnSettings);
    EXPECT_EQ(&container.Resolve<game::OfflinePopupSettings>(), &*mergeSettings.offlinePopupSettings);
    const auto names = container.Resolve<engine::SignalBus>().DeclaredNames();
    // The count with the first and last names pins both ends of the declaration order; a newly
    // declared signal changes the number.
    ASSERT_EQ(names.size(), 29u);
    EXPECT_NE(names.front().find("MergedSignal"), std::string::npos);
    EXPECT_NE(names.back().find("AnalyticsSignal"), std::string::npos);
}

}  // namespace
