#include "data/resources/IAPOfferGoodResources.h"
#include "economy/goods/GameResourceService.h"
#include "economy/shop/ShopPopup.h"
#include "engine/io/Files.h"
#include "engine/ui/Image.h"
#include "monetization/ads/RewardedAdsService.h"
#include "monetization/packs/IAPOfferService.h"
#include "monetization/packs/InAppShopTab.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace game::testing {
namespace {

// The shop's in-app tab of the shipped game, opened by its buttons.
class InAppTabInGameTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(game.ReachField());
        game.CloseWindows();
        ads = game.Find<RewardedAdsService>();
        ASSERT_NE(ads, nullptr);
    }
    void OpenTab() {
        ASSERT_TRUE(game.TapControl("Shop"));
        game.Frames(20);
        ASSERT_TRUE(game.TapControl("Tab1"));
        game.Frames(5);
        ASSERT_EQ(game.Find<ShopPopup>()->CurrentTab(), EShopTab::InAppShop);
    }
    // Runs frames until a rewarded video is loaded (at most 10 s).
    bool WaitForAd() {
        for (int frame = 0; frame < 600 && !ads->IsAdReady(); ++frame) game.Frame();
        return ads->IsAdReady();
    }
    bool AdOnScreen() { return game.FindControl("StandInAd") != nullptr; }
    // The picture an image control shows ("" for none).
    std::string PictureOf(std::string_view control) {
        const auto* image = dynamic_cast<const engine::ui::Image*>(game.FindControl(control));
        return image != nullptr && image->GetSprite() != nullptr ? image->GetSprite()->name : std::string();
    }
    // The pictures the goods' registry gives a good of this kind: its own,
    // or for a goddess's pack any goddess's.
    std::set<std::string> PicturesOf(EGoodName kind) {
        const auto* registry = game.Scene().Container().TryResolve<IAPOfferGoodResources>();
        std::set<std::string> ids;
        if (registry == nullptr) return ids;
        if (kind == EGoodName::OpenTheGoddess) {
            for (const auto& pair : registry->openTheGoddessSprites.sprites) ids.insert(pair.value.id);
        } else if (const GoodSprite* good = registry->goods.Find(kind)) {
            ids.insert(good->sprite.id);
        }
        return ids;
    }

    engine::io::testing::TempFolder folder{"poppet-in-app-tab"};
    ShippedGame game{folder.Path(), ShippedGameClock()};
    RewardedAdsService* ads = nullptr;
};

// The ad tile, tapped where it stands: while no video is loaded it tells so
// and gives nothing; a video closed early gives nothing; one watched to its
// end gives the product's 80 crystals once, and they are still there after a
// restart. Once ads are switched off the tile is gone: its crystals would be
// free.
TEST_F(InAppTabInGameTest, TheAdTileGivesItsCrystalsOncePerVideoWatched) {
    OpenTab();
    auto* tab = game.Find<InAppShopTab>();
    ASSERT_EQ(tab->AdRows().size(), 1u);
    const int crystals = game.wallet->Crystal();

    if (!ads->IsAdReady()) {
        ASSERT_TRUE(game.TapControl("CrystalAd0/Watch"));
        game.Frames(10);
        EXPECT_TRUE(game.Windows().WindowIsOpen("MessageAboutTheLoadOfAdsPopup"));
        EXPECT_FALSE(AdOnScreen());
        game.CloseWindows();
        OpenTab();
    }
    ASSERT_TRUE(WaitForAd());
    game.Frames(2);
    ASSERT_TRUE(game.TapControl("CrystalAd0/Watch"));
    game.Frames(30);
    ASSERT_TRUE(AdOnScreen());
    ASSERT_TRUE(game.TapControl("StandInAd/Close"));
    game.Frames(30);
    EXPECT_EQ(game.wallet->Crystal(), crystals) << "closed early: nothing";

    ASSERT_TRUE(WaitForAd());
    game.Frames(2);
    ASSERT_TRUE(game.TapControl("CrystalAd0/Watch"));
    game.Frames(30);
    ASSERT_TRUE(AdOnScreen());
    EXPECT_EQ(game.wallet->Crystal(), crystals) << "nothing before the video's end";
    game.Frames(7 * 60);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(game.wallet->Crystal(), crystals + 80);
    EXPECT_EQ(ads->ShownAdsCount(), 1);
    game.Frames(120);
    EXPECT_EQ(game.wallet->Crystal(), crystals + 80) << "once per video";

    game.Command("ads.disable");
    game.CloseWindows();
    OpenTab();
    EXPECT_TRUE(tab->AdRows().empty());
    EXPECT_EQ(game.FindControl("CrystalAd0"), nullptr);
    EXPECT_NE(game.FindControl("Crystal0/Buy"), nullptr) << "the packs for money stay";
    game.Quit();

    ShippedGame again(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(again.ReachField());
    EXPECT_EQ(again.wallet->Crystal(), crystals + 80);
    EXPECT_EQ(again.Find<RewardedAdsService>()->ShownAdsCount(), 1);
}

// Every picture of every pack card, and of the popup of a pack received, is
// the goods' own art for its good, never the shell's icon that stands in
// for a good without one.
TEST_F(InAppTabInGameTest, PackCardsAndTheReceivePopupShowTheGoodsOwnArt) {
    game.Command("character.setLevel 0 3");
    OpenTab();
    auto* tab = game.Find<InAppShopTab>();
    ASSERT_GE(tab->Cards().size(), 4u) << "the goddesses' pack and the permanent packs";
    int pictures = 0;
    for (std::size_t card = 0; card < tab->Cards().size(); ++card) {
        const PackCard& pack = tab->Cards()[card];
        for (std::size_t p = 0; p < pack.goods.size(); ++p) {
            if (!pack.fullPackParts.empty() && !pack.fullPackParts[p]) continue;
            const std::string control = "Pack" + std::to_string(card) + "/Picture" + std::to_string(p);
            SCOPED_TRACE(pack.key + " " + control);
            const std::set<std::string> expected = PicturesOf(pack.goods[p].goodName);
            ASSERT_FALSE(expected.empty()) << "the registry has a picture for the good";
            EXPECT_TRUE(expected.contains(PictureOf(control))) << "shows \"" << PictureOf(control) << "\"";
            ++pictures;
        }
    }
    EXPECT_GE(pictures, 8);

    ASSERT_EQ(tab->Cards()[0].key, "gods_max_pack");
    const auto goods = tab->Cards()[0].goods;
    game.wallet->TryAddCrystal(1000);
    game.Frames(2);
    ASSERT_TRUE(game.TapControl("Pack0/Crystals"));
    game.Frames(20);
    ASSERT_TRUE(game.Windows().WindowIsOpen("ReceiveOfferPopup"));
    for (std::size_t i = 0; i < goods.size() && i < 4; ++i) {
        const std::string control = "Good" + std::to_string(i) + "/Icon";
        SCOPED_TRACE(control);
        EXPECT_TRUE(PicturesOf(goods[i].goodName).contains(PictureOf(control))) << "shows \"" << PictureOf(control) << "\"";
    }
}

// The goddesses' pack bought for money through the store's dialog: what it
// gave shows once the purchase is paid and on disk, and the pack is
// recorded as bought there.
TEST_F(InAppTabInGameTest, APackBoughtForMoneyShowsWhatItGaveOnceItIsOnDisk) {
    game.Command("character.setLevel 0 3");
    OpenTab();
    auto* tab = game.Find<InAppShopTab>();
    ASSERT_FALSE(tab->Cards().empty());
    ASSERT_EQ(tab->Cards()[0].key, "gods_max_pack");
    ASSERT_TRUE(game.TapControl("Pack0/Money"));
    game.Frames(3);
    EXPECT_FALSE(game.Windows().WindowIsOpen("ReceiveOfferPopup")) << "nothing before the store is paid";
    ASSERT_TRUE(game.TapControl("StandInStore/Pay"));
    game.Frames(20);
    EXPECT_TRUE(game.Windows().WindowIsOpen("ReceiveOfferPopup"));
    EXPECT_TRUE(game.Find<IAPOfferService>()->IsOfferPurchased("gods_max_pack"));
    EXPECT_NE(engine::io::ReadAllText(folder.Path() / "saves.json").value_or("").find("gods_max_pack"),
              std::string::npos);
    ASSERT_TRUE(game.TapControl("ReceiveOfferPopup/Main"));
    game.Frames(20);
    EXPECT_FALSE(game.Windows().WindowIsOpen("ReceiveOfferPopup"));
}

}  // namespace
}  // namespace game::testing
