#include "economy/boosters/BoosterService.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/wallet/WalletService.h"
#include "engine/sdk/ads/LocalAdMediation.h"
#include "monetization/boosteroffers/BoosterOfferInstance.h"
#include "monetization/boosteroffers/BoosterOfferService.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/boosteroffers/OfferAcceptPopup.h"
#include "app/StartupWiring.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::io::testing::TempFolder;
using game::testing::ShippedGame;

// The shipped game past the tutorials, its rewarded video loaded.
class OfferGame : public ShippedGame {
public:
    using ShippedGame::ShippedGame;

    bool Reach() {
        if (!ReachField(900)) return false;
        CloseWindows(30);
        Frames(180);
        return true;
    }
    game::BoosterOfferService& Offers() { return *Scene().FindObjectOfType<game::BoosterOfferService>(); }
    game::OfferAcceptPopup& Popup() { return *Scene().FindObjectOfType<game::OfferAcceptPopup>(); }
    // A gold booster offer made as the scheduler makes one, its popup on screen.
    std::string OpenGoldOffer() {
        Command("boosterOffer.create GoldBooster");
        Frames(40);
        EXPECT_TRUE(Popup().IsOpen());
        return Popup().OfferId();
    }
    int GoldBoosters() { return static_cast<int>(boosters->GetBoostersBy(game::EBoosterType::GoldBooster, false).size()); }
    bool QueueItemShown(int index) {
        return FindControl("BoosterOfferQueneView/Item" + std::to_string(index)) != nullptr;
    }
};

struct AcceptCase {
    const char* name;
    const char* button;
    // A gold booster from elsewhere starts while the popup is open.
    bool boosterBusy;
    int crystals;
    bool accepted;
    int crystalsAfter;
    int goldBoostersAfter;
};

class AcceptPaths : public ::testing::TestWithParam<AcceptCase> {};

// The popup's two accepts, pressed where the player sees them: the ad and
// the crystals add the booster once it can be added, and charge nothing
// when it cannot or the crystals do not reach.
TEST_P(AcceptPaths, TheBoosterRunsOrNothingIsPaid) {
    const AcceptCase& c = GetParam();
    TempFolder folder("poppet-boosteroffers");
    auto clock = std::make_shared<engine::ManualClock>(engine::ManualClock::DefaultUtcTicks, 0, 0.0);
    OfferGame game(folder.Path(), clock);
    ASSERT_TRUE(game.Reach());
    game.Command("crystal.set " + std::to_string(c.crystals));
    const std::string offer = game.OpenGoldOffer();
    ASSERT_FALSE(offer.empty());
    if (c.boosterBusy) game.boosters->AddBooster(game::BoosterInitParams(game::EBoosterType::GoldBooster, 300, 3));
    ASSERT_TRUE(game.TapControl(std::string("OfferAcceptPopupView/") + c.button));
    game.Frames(60 * 6);  // an ad plays to its end
    EXPECT_FALSE(game.startup->ads->CurrentAd().has_value());
    EXPECT_EQ(game.wallet->Crystal(), c.crystalsAfter);
    EXPECT_EQ(game.GoldBoosters(), c.goldBoostersAfter);
    const game::BoosterOffer* live = game.Offers().TryGetOfferById(offer);
    EXPECT_EQ(live != nullptr && live->IsAccepted(), c.accepted);
    EXPECT_EQ(game.Popup().IsOpen(), !c.accepted);
    EXPECT_EQ(game.QueueItemShown(0), c.accepted);
    if (c.crystals < 15 && std::string(c.button) == "Crystal") {
        EXPECT_TRUE(game.Windows().WindowIsOpen("NotEnoughResourcesPopup"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    BoosterOffersInGame, AcceptPaths,
    ::testing::Values(AcceptCase{"ForAnAd", "Ad", false, 20, true, 20, 1},
                      AcceptCase{"ForCrystals", "Crystal", false, 20, true, 5, 1},
                      AcceptCase{"ForCrystalsTheBoosterRefused", "Crystal", true, 20, false, 20, 1},
                      AcceptCase{"ForAnAdTheBoosterRefused", "Ad", true, 20, false, 20, 1},
                      AcceptCase{"TooFewCrystals", "Crystal", false, 14, false, 14, 0}),
    [](const ::testing::TestParamInfo<AcceptCase>& info) { return info.param.name; });

// An offer accepted for an ad runs its booster and stands in the queue with
// its time; a restart brings it back while the booster runs, and a declined
// offer is gone.
TEST(BoosterOffersInGame, AnAcceptedOfferStaysInTheQueueAcrossARestart) {
    TempFolder folder("poppet-boosteroffers");
    auto clock = std::make_shared<engine::ManualClock>(engine::ManualClock::DefaultUtcTicks, 0, 0.0);
    std::string gold;
    {
        OfferGame game(folder.Path(), clock);
        ASSERT_TRUE(game.Reach());
        gold = game.OpenGoldOffer();
        ASSERT_TRUE(game.TapControl("OfferAcceptPopupView/Ad"));
        game.Frames(60 * 6);
        EXPECT_EQ(game.GoldBoosters(), 1);
        EXPECT_TRUE(game.QueueItemShown(0));
        // A second offer, declined by its close button: gone, and no interstitial
        // (the stand-in scheduler showed no max-gods offer).
        game.Command("boosterOffer.create ClickBooster");
        game.Frames(40);
        const std::string click = game.Popup().OfferId();
        ASSERT_TRUE(game.TapControl("OfferAcceptPopupView/Close"));
        game.Frames(40);
        EXPECT_EQ(game.Offers().TryGetOfferById(click), nullptr);
        EXPECT_FALSE(game.startup->ads->CurrentAd().has_value());
        EXPECT_FALSE(game.QueueItemShown(1));
        game.Quit();
    }
    OfferGame again(folder.Path(), clock);
    ASSERT_TRUE(again.Reach());
    const game::BoosterOffer* restored = again.Offers().TryGetOfferById(gold);
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(restored->IsAccepted());
    EXPECT_EQ(again.GoldBoosters(), 1);
    EXPECT_TRUE(again.QueueItemShown(0));
    // The booster ends (60 s): its offer leaves the queue.
    again.Frames(60 * 65);
    EXPECT_EQ(again.Offers().TryGetOfferById(gold), nullptr);
    EXPECT_FALSE(again.QueueItemShown(0));
}

}  // namespace

namespace {

// The scheduler's gold booster offer: shown, it opens the popup for an offer
// of its kind; declined, it counts a skip and every window closes; accepted,
// it counts a use, once, and no other booster offer of the scheduler does.
TEST(BoosterOffersInGame, TheSchedulersBoosterOffersCountTheirOwnAnswers) {
    TempFolder folder("poppet-boosteroffers");
    auto clock = std::make_shared<engine::ManualClock>(engine::ManualClock::DefaultUtcTicks, 0, 0.0);
    OfferGame game(folder.Path(), clock);
    ASSERT_TRUE(game.Reach());
    auto& manager = *game.Scene().FindObjectOfType<game::OfferManager>();
    auto entry = [&manager](const char* name) {
        const game::InstanceOfferData* data = manager.GetData().Find(name);
        return data != nullptr ? *data : game::InstanceOfferData{};
    };
    // Below Doll-05 no booster offer of the scheduler is ready.
    EXPECT_FALSE(game.Scene().FindObjectOfType<game::GoldBoosterOffer>()->IsReady());
    game.Command("unit.spawn 1 5");
    game.CloseWindows(30);
    EXPECT_TRUE(game.Scene().FindObjectOfType<game::GoldBoosterOffer>()->IsReady());

    game.Command("offer.call GoldBoosterOffer");
    game.Frames(30);
    ASSERT_TRUE(game.Popup().IsOpen());
    ASSERT_TRUE(game.TapControl("OfferAcceptPopupView/Close"));
    game.Frames(40);
    EXPECT_EQ(entry("GoldBoosterOffer").skipsQuantity, 1u);
    EXPECT_FALSE(game.Windows().IsAnyWindowOpened());

    game.Command("offer.call GoldBoosterOffer");
    game.Frames(30);
    ASSERT_TRUE(game.Popup().IsOpen());
    ASSERT_TRUE(game.TapControl("OfferAcceptPopupView/Ad"));
    game.Frames(60 * 6);
    EXPECT_EQ(entry("GoldBoosterOffer").totalUseQuantity, 1u);
    EXPECT_EQ(game.GoldBoosters(), 1);
    // A click offer accepted later uses only itself (once the next video is loaded).
    game.Frames(180);
    game.Command("offer.call ClickBoosterOffer");
    game.Frames(30);
    ASSERT_TRUE(game.Popup().IsOpen());
    ASSERT_TRUE(game.TapControl("OfferAcceptPopupView/Ad"));
    game.Frames(60 * 6);
    EXPECT_EQ(entry("ClickBoosterOffer").totalUseQuantity, 1u);
    EXPECT_EQ(entry("GoldBoosterOffer").totalUseQuantity, 1u);
    EXPECT_TRUE(game.QueueItemShown(1));
}

}  // namespace
