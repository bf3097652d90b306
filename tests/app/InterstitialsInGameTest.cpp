#include "economy/level/ui/LevelUpWindow.h"
#include "engine/sdk/ads/LocalAdMediation.h"
#include "monetization/interstitials/InterstitialAdsLaunchCondition.h"
#include "monetization/interstitials/InterstitialAdsService.h"
#include "app/StartupWiring.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::io::testing::TempFolder;
using game::testing::ShippedGame;

// The shipped game past the tutorials with a doll of level 2 unlocked, so
// that the level condition holds from the start.
class InterstitialGame : public ShippedGame {
public:
    using ShippedGame::ShippedGame;

    bool Reach() {
        if (!ReachField(900)) return false;
        CloseWindows(30);
        return true;
    }
    bool InterstitialOnScreen() const {
        const auto& ad = startup->ads->CurrentAd();
        return ad.has_value() && ad->unit == engine::sdk::AdUnit::Interstitial;
    }
    // The level-up window opened by a level gained, closed by its accept
    // button as the player taps it.
    void LevelUpAndAccept() {
        Command("level.up");
        for (int frame = 0; frame < 240 && FindControl("LevelUpWindowView/Accept") == nullptr; frame += 10) {
            DismissDialogue();  // the first level-up's message stands over the window
            Frames(10);
        }
        Frames(60);
        DismissDialogue();
        Frames(30);
        // With ads off the window's one button takes the doubled rewards and closes it.
        const bool adsOff = FindControl("LevelUpWindowView/Accept") == nullptr;
        ASSERT_TRUE(TapControl(adsOff ? "LevelUpWindowView/AdAcceptAll" : "LevelUpWindowView/Accept"));
        Frames(2);
    }
    game::InterstitialAdsLaunchCondition& Condition() {
        auto* condition = Scene().FindObjectOfType<game::InterstitialAdsLaunchCondition>();
        if (condition == nullptr) throw std::runtime_error("no launch condition");
        return *condition;
    }
};

// The interstitial of the level-up window's close: none in the first two
// minutes of a run, one once every condition holds, and none while a
// purchase stands made or the max-gods offers were never shown.
TEST(InterstitialsInGame, TheLevelUpCloseShowsOneOnlyOnceItsConditionsHold) {
    TempFolder folder("poppet-interstitials");
    auto clock = std::make_shared<engine::ManualClock>(engine::ManualClock::DefaultUtcTicks, 0, 0.0);
    InterstitialGame game(folder.Path(), clock);
    ASSERT_TRUE(game.Reach());
    game.Command("unit.spawn 1 2");
    game.Frames(30);
    game.CloseWindows(30);  // the new doll's panel
    ASSERT_TRUE(game.Condition().CanShowInterstitialByAvailablePuppet());

    // The stand-in scheduler says no max-gods offer was shown: never one.
    game.Frames(60 * 125);
    game.LevelUpAndAccept();
    EXPECT_FALSE(game.InterstitialOnScreen());

    // Shown now, but within the first two minutes of the next run: none.
    game.Quit();
    {
        InterstitialGame next(folder.Path(), clock);
        ASSERT_TRUE(next.Reach());
        next.Command("interstitial.standIn offered");
        next.Frames(60 * 60);
        next.LevelUpAndAccept();
        EXPECT_FALSE(next.InterstitialOnScreen());

        // Past the two minutes, a purchase made: none.
        next.Frames(60 * 65);
        next.Command("interstitial.standIn purchased");
        next.LevelUpAndAccept();
        EXPECT_FALSE(next.InterstitialOnScreen());

        // Every condition holds: the stand-in interstitial comes on screen.
        next.Command("interstitial.standIn notPurchased");
        next.LevelUpAndAccept();
        EXPECT_TRUE(next.InterstitialOnScreen());
        EXPECT_EQ(next.startup->ads->CurrentAd()->placement, "");
        // It plays to its end; its close starts the interval again and is saved.
        next.Frames(60 * 6);
        EXPECT_FALSE(next.InterstitialOnScreen());
        next.LevelUpAndAccept();
        EXPECT_FALSE(next.InterstitialOnScreen());
        // The no-ads switch of the rewarded ads stops interstitials too.
        next.Frames(60 * 125);
        next.Command("ads.disable");
        next.LevelUpAndAccept();
        EXPECT_FALSE(next.InterstitialOnScreen());
        next.Quit();
        std::ifstream file(folder.Path() / "Interstitial data.json");
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("\"isEnabled\": true"), std::string::npos) << text;
        EXPECT_NE(text.find("\"lastAdsShowTime\""), std::string::npos) << text;
    }
}

}  // namespace
