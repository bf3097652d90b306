#include <gtest/gtest.h>

#include "economy/links/IAdsShow.h"
#include "economy/shop/ShopPopup.h"
#include "gods/MetaGameService.h"
#include "monetization/ads/RewardedAdsService.h"
#include "monetization/packs/IAPOfferService.h"
#include "monetization/packs/InAppShopTab.h"
#include "monetization/purchases/InAppService.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

namespace game::testing {
namespace {

// A player opens the shop's in-app tab by its tab button, buys a crystal
// pack through the store's confirm dialog, buys no ads from its button and
// popup, and buys the goddesses' pack with exactly its price in crystals.
// After a restart the purchases are all there: ads are off (an ad button
// pays at once), interstitials stay off, the pack is not offered again.
// Every press is a tap at the control's place on the screen.
TEST(PurchasesInGameTest, CrystalsNoAdsAndAPackBoughtInTheInAppTabSurviveARestart) {
    engine::io::testing::TempFolder folder("poppet-purchases-in-game");
    const auto clock = ShippedGameClock();
    {
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        game.CloseWindows();
        auto* shop = game.Find<ShopPopup>();
        auto* purchases = game.Find<InAppService>();
        ASSERT_NE(shop, nullptr);
        ASSERT_NE(purchases, nullptr);

        ASSERT_TRUE(game.TapControl("Shop"));
        game.Frames(20);
        ASSERT_TRUE(game.TapControl("Tab1"));
        game.Frames(5);
        ASSERT_EQ(shop->CurrentTab(), EShopTab::InAppShop);

        // The second tile: 450 crystals, through the store's dialog.
        const int crystals = game.wallet->Crystal();
        ASSERT_TRUE(game.TapControl("Crystal1/Buy"));
        game.Frames(3);
        EXPECT_EQ(game.wallet->Crystal(), crystals) << "nothing before the store is paid";
        ASSERT_TRUE(game.TapControl("StandInStore/Pay"));
        game.Frames(3);
        EXPECT_EQ(game.wallet->Crystal(), crystals + 450);
        EXPECT_EQ(purchases->InAppBoughtCount(), 1);
        EXPECT_FALSE(game.TapControl("StandInStore/Pay")) << "the dialog is gone";

        // No ads: the button closes the shop and opens its popup.
        ASSERT_TRUE(game.TapControl("InApp/NoAds"));
        game.Frames(20);
        EXPECT_FALSE(shop->IsOpen());
        ASSERT_TRUE(game.Windows().WindowIsOpen("NoAdsIAPOfferPopup"));
        ASSERT_TRUE(game.TapControl("NoAdsIAPOfferPopup/Buy"));
        game.Frames(2);
        ASSERT_TRUE(game.TapControl("StandInStore/Pay"));
        game.Frames(20);
        EXPECT_FALSE(game.Windows().WindowIsOpen("NoAdsIAPOfferPopup"));
        EXPECT_EQ(game.wallet->Crystal(), crystals + 450 + 150);
        EXPECT_EQ(purchases->InAppBoughtCount(), 2);
        EXPECT_FALSE(game.Find<RewardedAdsService>()->AdsEnabled());

        // The goddesses' pack shows once the first goddess is above level 1;
        // it is paid with exactly its 1000 crystals.
        game.Command("character.setLevel 1 5");
        game.wallet->TrySubtractCrystal(game.wallet->Crystal());
        game.wallet->TryAddCrystal(1000);
        game.Frames(2);
        ASSERT_TRUE(game.TapControl("Crystals/Plus"));
        game.Frames(20);
        auto* tab = game.Find<InAppShopTab>();
        ASSERT_FALSE(tab->Cards().empty());
        ASSERT_EQ(tab->Cards()[0].key, "gods_max_pack");
        EXPECT_FALSE(tab->NoAdsButtonShown());
        ASSERT_TRUE(game.TapControl("Pack0/Crystals"));
        game.Frames(20);
        EXPECT_EQ(game.wallet->Crystal(), 0);
        EXPECT_TRUE(game.Find<MetaGameService>()->CharacterIsOpened(1));
        EXPECT_TRUE(game.Windows().WindowIsOpen("ReceiveOfferPopup"));
        ASSERT_TRUE(game.TapControl("ReceiveOfferPopup/Main"));
        game.Frames(20);
        EXPECT_FALSE(game.Windows().WindowIsOpen("ReceiveOfferPopup"));
        EXPECT_TRUE(tab->Cards().empty() || tab->Cards()[0].key != "gods_max_pack");
        game.Frames(10);
    }
    ShippedGame again(folder.Path(), clock);
    ASSERT_TRUE(again.ReachField());
    EXPECT_EQ(again.Find<InAppService>()->InAppBoughtCount(), 2);
    EXPECT_TRUE(again.Find<IAPOfferService>()->IsOfferPurchased("disable_ads_pack"));
    EXPECT_TRUE(again.Find<IAPOfferService>()->IsOfferPurchased("gods_max_pack"));
    auto* rewarded = again.Find<RewardedAdsService>();
    EXPECT_FALSE(rewarded->AdsEnabled());
    bool paid = false;
    rewarded->Show("PlayerEnergyStore", [&] { paid = true; }, nullptr);
    EXPECT_TRUE(paid) << "an ad button pays without an ad";
    auto* interstitials = again.engine.Scenes().ActiveScene()->Container().TryResolve<IInterstitialAdsShow>();
    ASSERT_NE(interstitials, nullptr);
    again.Frames(300);
    EXPECT_FALSE(interstitials->TryShow("LevelUp"));
    EXPECT_FALSE(again.Find<InAppShopTab>()->NoAdsButtonShown());
}

}  // namespace
}  // namespace game::testing
