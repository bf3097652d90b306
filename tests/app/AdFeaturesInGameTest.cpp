#include "data/tables/enums/EMetaSkillType.h"
#include "economy/shop/ReceiveUnitPopup.h"
#include "economy/shop/ShopPopup.h"
#include "economy/shop/UnitShop.h"
#include "gods/MetaGameService.h"
#include "gods/altar/RitualAltarService.h"
#include "gods/altar/ui/RitualAltarBar.h"
#include "gods/altar/ui/RitualAltarPopup.h"
#include "gods/ui/MetaGameWindow.h"
#include "gods/ui/SkillController.h"
#include "monetization/ads/RewardedAdsService.h"
#include "tests/support/AltarTaps.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

// The shipped game past the tutorials, with the remote switches a tester
// sets from the console, and the stand-in ad that the player watches to its
// end or closes with its button.
class AdFeaturesInGameTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(game.ReachField());
        ads = game.Find<RewardedAdsService>();
        ASSERT_NE(ads, nullptr);
        game.Command("rc.ignore true");
    }
    bool AdOnScreen() { return game.FindControl("StandInAd") != nullptr; }
    // Runs frames until a rewarded video is loaded (at most 10 s).
    bool WaitForAd() {
        for (int frame = 0; frame < 600 && !ads->IsAdReady(); ++frame) game.Frame();
        return ads->IsAdReady();
    }
    // Watches the video on screen to its end.
    void WatchToTheEnd() { game.Frames(7 * 60); }

    engine::io::testing::TempFolder folder{"poppet-ad-features"};
    ShippedGame game{folder.Path(), ShippedGameClock()};
    RewardedAdsService* ads = nullptr;
};

// The doll shop's ad row, tapped where it stands on screen: a video closed
// early gives nothing and the shop still sells; one watched to its end
// gives the doll once, shows it, and the row then waits.
TEST_F(AdFeaturesInGameTest, TheDollShopsAdRowGivesItsDollOncePerVideoWatched) {
    game.Command("rc.set buy_puppet_rv 1");
    auto* units = game.Find<UnitShop>();
    ASSERT_NE(units, nullptr);
    ASSERT_TRUE(game.TapControl("Shop"));
    game.Frames(30);
    ASSERT_TRUE(WaitForAd());
    int row = -1;
    for (std::size_t i = 0; i < units->Items().size(); ++i) {
        if (units->Items()[i].Params().isAd) row = static_cast<int>(i);
    }
    ASSERT_GE(row, 0) << "the switch shows the ad row";
    const std::string button = "Row" + std::to_string(row) + "/Buy";
    const int level = units->Items()[static_cast<std::size_t>(row)].Params().level;
    const int dolls = game.DollCount();

    ASSERT_TRUE(game.TapControl(button));
    game.Frames(30);
    ASSERT_TRUE(AdOnScreen());
    EXPECT_TRUE(game.spawn->IsAdTimerStopped());
    ASSERT_TRUE(game.TapControl("StandInAd/Close"));
    game.Frames(30);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(game.DollCount(), dolls) << "closed early: no doll";
    EXPECT_FALSE(game.spawn->IsAdTimerStopped());
    ASSERT_TRUE(game.Windows().WindowIsOpen("UnitShop")) << "the shop stays, usable";

    ASSERT_TRUE(WaitForAd());
    ASSERT_TRUE(game.TapControl(button));
    game.Frames(30);
    ASSERT_TRUE(AdOnScreen());
    WatchToTheEnd();
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(game.DollCount(), dolls + 1);
    EXPECT_EQ(ads->ShownAdsCount(), 1);
    EXPECT_EQ(units->AdFace(), UnitShopAdRow::Face::Waiting);
    auto* received = game.Find<ReceiveUnitPopup>();
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->LevelText(), std::to_string(level + 1));

    // Waiting: another tap gives nothing.
    game.CloseWindows();
    ASSERT_TRUE(game.TapControl("Shop"));
    game.Frames(30);
    ASSERT_TRUE(WaitForAd());
    game.TapControl(button);
    game.Frames(30);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(game.DollCount(), dolls + 1);
    game.Quit();
}

// A goddess's extra level offered for an ad: tapped on her window, a video
// closed early buys nothing; one watched to its end buys the level without
// crystals.
TEST_F(AdFeaturesInGameTest, TheExtraSkillLevelForAnAdIsBoughtByAVideoWatched) {
    game.Command("rc.set add_skill_crystal 2");
    auto* gods = game.Find<MetaGameService>();
    auto* window = game.Find<MetaGameWindow>();
    ASSERT_TRUE(gods != nullptr && window != nullptr);
    game.Command("character.setSkillPoints 1 20");
    for (int i = 0; i < 4; ++i) game.Command("character.upgradeSkill 1 Influence");
    window->ShowWindow();
    game.Frames(30);
    ASSERT_TRUE(WaitForAd());
    game.Frames(2);
    const std::string id = gods->CurrentCharacterId();
    const int crystals = game.wallet->Crystal();
    ASSERT_FALSE(gods->IsSkillExtraLevelBought(EMetaSkillType::Influence, id));

    ASSERT_TRUE(game.TapControl("ExtraLevel"));
    game.Frames(30);
    ASSERT_TRUE(AdOnScreen());
    ASSERT_TRUE(game.TapControl("StandInAd/Close"));
    game.Frames(30);
    EXPECT_FALSE(gods->IsSkillExtraLevelBought(EMetaSkillType::Influence, id)) << "closed early: nothing";
    EXPECT_TRUE(game.Windows().WindowIsOpen("MetaGameWindow"));

    ASSERT_TRUE(WaitForAd());
    game.Frames(2);
    ASSERT_TRUE(game.TapControl("ExtraLevel"));
    game.Frames(30);
    ASSERT_TRUE(AdOnScreen());
    WatchToTheEnd();
    EXPECT_TRUE(gods->IsSkillExtraLevelBought(EMetaSkillType::Influence, id));
    EXPECT_EQ(game.wallet->Crystal(), crystals) << "no crystals are taken";
    EXPECT_EQ(ads->ShownAdsCount(), 1);
    game.Quit();
}

// The altar's skip for an ad, tapped on the ritual's card: the video plays
// through the game's rewarded-ad service; closed early the ritual runs on,
// watched to its end the ritual is done.
TEST_F(AdFeaturesInGameTest, TheAltarSkipsARitualForAVideoWatched) {
    auto* altar = game.Find<RitualAltarService>();
    auto* bar = game.Find<RitualAltarBar>();
    auto* popup = game.Find<RitualAltarPopup>();
    ASSERT_TRUE(altar != nullptr && bar != nullptr && popup != nullptr);
    ASSERT_NO_FATAL_FAILURE(altar_taps::OpenAltar(game));
    ASSERT_NO_FATAL_FAILURE(altar_taps::BuyMissing(game, *popup, false));
    ASSERT_NO_FATAL_FAILURE(altar_taps::StartRitual(game, false));
    game.Frames(8);
    const RitualAltarService::OrderPtr order = altar->RegularOrder();
    ASSERT_EQ(order->State(), EAltarOrderState::Running);
    ASSERT_TRUE(WaitForAd());
    game.Frames(2);

    ASSERT_TRUE(game.TapControl("RegularCard/Skip"));
    game.Frames(30);
    ASSERT_TRUE(AdOnScreen()) << "the skip plays a video";
    ASSERT_TRUE(game.TapControl("StandInAd/Close"));
    game.Frames(30);
    EXPECT_EQ(order->State(), EAltarOrderState::Running) << "closed early: the ritual runs on";

    ASSERT_TRUE(WaitForAd());
    game.Frames(2);
    ASSERT_TRUE(game.TapControl("RegularCard/Skip"));
    game.Frames(30);
    ASSERT_TRUE(AdOnScreen());
    WatchToTheEnd();
    EXPECT_EQ(order->State(), EAltarOrderState::Ready);
    EXPECT_EQ(ads->ShownAdsCount(), 1);
    game.Quit();
}

// The doll shop's card, tapped on screen: a video watched to its end gives
// a doll near the best one on the field, once; the card then hides.
TEST_F(AdFeaturesInGameTest, TheDollShopsCardGivesADollNearTheBestOneForAVideo) {
    game.Command("rc.set buy_puppet_rv 1");
    game.Command("unit.spawn 1 6");
    // A new doll level shows its unlock panel first.
    game.CloseWindows(60);
    auto* units = game.Find<UnitShop>();
    ASSERT_NE(units, nullptr);
    ASSERT_TRUE(game.TapControl("Shop"));
    game.Frames(30);
    ASSERT_TRUE(WaitForAd());
    game.Frames(2);
    ASSERT_TRUE(units->AdCardLevel().has_value());
    const int dolls = game.DollCount();
    ASSERT_TRUE(game.TapControl("AdCard/Buy"));
    game.Frames(30);
    ASSERT_TRUE(AdOnScreen());
    WatchToTheEnd();
    EXPECT_EQ(game.DollCount(), dolls + 1);
    EXPECT_FALSE(units->AdCardLevel().has_value());
    EXPECT_EQ(game.FindControl("AdCard/Buy"), nullptr) << "the card is off the screen";
    game.Quit();
}

}  // namespace
}  // namespace game::testing
