/*
 * Drives the local social SDK through a failed start, a successful one and a screen of its own.
 */
#include "engine/sdk/social/LocalSocialSdk.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace engine::sdk;

TEST(LocalSocialSdk, ScriptedStartsAndItsOwnScreens) {
    LocalSocialSdk sdk;
    sdk.ScriptInit(false);
    int initialised = 0;
    std::vector<bool> shown;
    sdk.Init([&] { ++initialised; }, [&](bool isGameShown) { shown.push_back(isGameShown); });
    EXPECT_FALSE(sdk.IsInitialized());
    // Ignored, because the SDK is not initialized yet.
    sdk.ActivateApp();
    EXPECT_EQ(sdk.Activations(), 0);

    sdk.ScriptInit(true);
    sdk.Init([&] { ++initialised; }, [&](bool isGameShown) { shown.push_back(isGameShown); });
    EXPECT_TRUE(sdk.IsInitialized());
    sdk.ActivateApp();
    sdk.ShowOwnScreen();
    sdk.CloseOwnScreen();
    // The first callback runs after the failed start too, so callers must check IsInitialized.
    EXPECT_EQ(initialised, 2);
    EXPECT_EQ(sdk.Activations(), 1);
    // Opening the screen reports the game hidden; closing it reports the game shown.
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
}

}  // namespace
