#include <gtest/gtest.h>

#include "activities/polaroids/PhotoAlbumWindow.h"
#include "activities/polaroids/PolaroidMinigameService.h"
#include "activities/polaroids/PolaroidMinigameWindow.h"
#include "activities/polaroids/PolaroidService.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/shop/ShopPopup.h"
#include "engine/sdk/store/LocalPurchaseStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gods/MetaGameService.h"
#include "gods/ui/MetaGameWindow.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <memory>
#include <string>
#include <utility>

namespace game::testing {
namespace {

constexpr const char* kGod = "Nyxa";

// Raises the first goddess to the first photo's level (5) and closes what a
// new game opened.
void RaiseFirstGod(ShippedGame& game) {
    game.Console().Execute("character.setLevel 1 5");
    game.CloseWindows();
}

// The shipped game: the first goddess at the first photo's level; her window's
// album button opens the album with the photo available; its card starts the
// minigame, which scripted taps on the camera button win; the popup shows the
// photo, its close button leads back to the album, and after a restart the
// photo is still received. Every press is a tap at the control's place.
TEST(PolaroidInGameTest, AnAlbumPhotoIsWonByTapsAndStaysReceivedAfterARestart) {
    engine::io::testing::TempFolder folder("poppet-polaroid-in-game");
    const auto clock = ShippedGameClock();
    {
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        RaiseFirstGod(game);
        auto* polaroids = game.Find<PolaroidService>();
        auto* album = game.Find<PhotoAlbumWindow>();
        auto* minigame = game.Find<PolaroidMinigameService>();
        ASSERT_NE(polaroids, nullptr);
        ASSERT_NE(album, nullptr);
        ASSERT_NE(minigame, nullptr);
        EXPECT_EQ(polaroids->GetStatus(kGod, 0), EPolaroidStatus::Available);
        EXPECT_EQ(polaroids->GetStatus(kGod, 1), EPolaroidStatus::Unavailable);

        game.Find<MetaGameWindow>()->ShowWindow();
        game.Frames(10);
        ASSERT_TRUE(game.TapControl("PhotoAlbum"));
        game.Frames(20);
        ASSERT_TRUE(game.Windows().WindowIsOpen("PhotoAlbumWindow"));
        ASSERT_NE(game.FindControl("Section0/Polaroid0/Question"), nullptr) << "the available photo shows its question mark";

        ASSERT_TRUE(game.TapControl("Section0/Polaroid0"));
        game.Frames(20);
        ASSERT_TRUE(minigame->IsMinigameInitialized());
        const int target = minigame->TargetTapCount();
        EXPECT_EQ(target, 60);
        for (int tap = 0; tap < target; ++tap) ASSERT_TRUE(game.TapControl("Tap")) << "tap " << tap;
        EXPECT_TRUE(minigame->IsPolaroidOpened());
        EXPECT_TRUE(polaroids->IsPolaroidReceived(kGod, 0));
        game.Frames(60);
        ASSERT_TRUE(game.Windows().WindowIsOpen("PolaroidPopup"));
        ASSERT_TRUE(game.TapControl("PolaroidPopupView/Close"));
        game.Frames(20);
        EXPECT_TRUE(game.Windows().WindowIsOpen("PhotoAlbumWindow"));
        EXPECT_FALSE(minigame->IsMinigameInitialized());
        game.Frames(5);
    }
    ShippedGame again(folder.Path(), clock);
    ASSERT_TRUE(again.ReachField());
    EXPECT_TRUE(again.Find<PolaroidService>()->IsPolaroidReceived(kGod, 0));
}

// The time shop's photo, bought through the store stand-in, is granted once:
// the game killed while the store waits for the player's answer asks again at
// the next start, and the game killed right after the payment keeps the photo
// and is not paid it twice.
TEST(PolaroidInGameTest, TheTimeShopsStorePhotoIsGrantedOnceAcrossKills) {
    engine::io::testing::TempFolder folder("poppet-polaroid-store");
    const auto clock = ShippedGameClock();
    {
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        RaiseFirstGod(game);
        game.Console().Execute("character.polaroidMinigame.open 1 1");
        game.Frames(5);
        auto* minigame = game.Find<PolaroidMinigameService>();
        ASSERT_TRUE(minigame->IsMinigameInitialized());
        ASSERT_TRUE(game.TapControl("Tap"));
        EXPECT_TRUE(minigame->IsStarted());
        game.Frames(11 * 60);
        ASSERT_TRUE(minigame->IsPaused()) << "the time ran out";
        ASSERT_TRUE(game.Find<PolaroidMinigameWindow>()->TimeShopShown());
        // The goddess's level raised the spawned dolls: the first high one
        // asked for a rating meanwhile, and the player closes the question.
        if (game.Windows().WindowIsOpen("FeedbackPopup")) {
            ASSERT_TRUE(game.TapControl("FeedbackPopup/Close"));
            game.Frames(30);
        }
        ASSERT_TRUE(game.TapControl("Photo"));
        game.Frames(5);
        auto& store = game.engine.ProjectContainer().Resolve<engine::sdk::IPurchaseStore>();
        ASSERT_TRUE(dynamic_cast<engine::sdk::LocalPurchaseStore&>(store).AwaitingConfirmation().has_value());
        // Killed here: no quit, no save.
    }
    {
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        auto* polaroids = game.Find<PolaroidService>();
        EXPECT_FALSE(polaroids->IsPolaroidReceived(kGod, 0));
        game.Frames(60);
        auto& store = dynamic_cast<engine::sdk::LocalPurchaseStore&>(
            game.engine.ProjectContainer().Resolve<engine::sdk::IPurchaseStore>());
        ASSERT_TRUE(store.AwaitingConfirmation().has_value()) << "the open purchase is asked again";
        game.Console().Execute("store.answer confirm");
        game.Frames(3);
        EXPECT_TRUE(polaroids->IsPolaroidReceived(kGod, 0));
        EXPECT_FALSE(polaroids->HasPendingPurchase());
        // Killed right after the payment.
    }
    ShippedGame game(folder.Path(), clock);
    ASSERT_TRUE(game.ReachField());
    game.Frames(60);
    auto* polaroids = game.Find<PolaroidService>();
    EXPECT_TRUE(polaroids->IsPolaroidReceived(kGod, 0));
    EXPECT_FALSE(polaroids->HasPendingPurchase());
    auto& store = dynamic_cast<engine::sdk::LocalPurchaseStore&>(
        game.engine.ProjectContainer().Resolve<engine::sdk::IPurchaseStore>());
    EXPECT_EQ(store.OpenTransactionCount(), 0u) << "the purchase is not handed over again";
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

int AvailablePhotos(const PolaroidService& photos, const std::string& god) {
    int available = 0;
    for (int n = 0; n < photos.PolaroidCount(god); ++n) {
        available += photos.GetStatus(god, n) == EPolaroidStatus::Available ? 1 : 0;
    }
    return available;
}

// A photo is available once its goddess is open and at the level the remote
// list gives it (5, 20, 40, 60, 80 as shipped); a goddess not open yet has
// none, whatever her level.
TEST(PolaroidInGameTest, PhotosOpenByTheirGoddessLevelOnceSheIsOpen) {
    engine::io::testing::TempFolder folder("poppet-polaroid-levels");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    auto* photos = game.Find<PolaroidService>();
    auto* gods = game.Find<MetaGameService>();
    ASSERT_TRUE(photos != nullptr && gods != nullptr);
    ASSERT_EQ(photos->OpenLevels(), (std::vector<int>{5, 20, 40, 60, 80}));
    std::string first;
    // The console counts the goddesses from 1.
    ASSERT_TRUE(gods->TryGetCharacterIdByIndex(0, first));
    ASSERT_EQ(first, kGod);
    ASSERT_TRUE(gods->CharacterIsOpened(0));

    struct Case {
        int level;
        int available;
    };
    for (const Case& c : {Case{1, 0}, Case{4, 0}, Case{5, 1}, Case{19, 1}, Case{20, 2}, Case{59, 3}, Case{60, 4},
                          Case{80, 5}}) {
        game.Console().Execute("character.setLevel 1 " + std::to_string(c.level));
        game.Frames(2);
        EXPECT_EQ(AvailablePhotos(*photos, kGod), c.available) << "at level " << c.level;
    }
    // A received photo is no longer counted as available, and the rest stay.
    ASSERT_TRUE(photos->ReceivePolaroid(kGod, 2));
    EXPECT_EQ(AvailablePhotos(*photos, kGod), 4);
    EXPECT_EQ(photos->GetReceivedPolaroidsCount(kGod), 1);

    for (int i = 0; i < gods->CharacterCount(); ++i) {
        if (gods->CharacterIsOpened(i)) continue;
        std::string closed;
        ASSERT_TRUE(gods->TryGetCharacterIdByIndex(i, closed));
        photos->UpdateStatusForAllPolaroids();
        EXPECT_EQ(AvailablePhotos(*photos, closed), 0) << closed << " is not open";
    }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The time shop's Time button, tapped when the countdown has run out: with
// ads on it sells seconds for an ad watched to the end; with ads off (the
// no-ads purchase) it sells seconds for crystals, and a player short of them
// is told so and charged nothing.
TEST(PolaroidInGameTest, TheTimeShopSellsSecondsForAnAdOrForCrystalsAsTheAdsStand) {
    struct Case {
        const char* name;
        bool adsOff;
        int crystals;
        bool secondsAdded;
        int crystalsLeft;
    };
    const Case cases[] = {
        {"an ad watched to the end", false, 0, true, 0},
        {"crystals, ads off", true, 25, true, 15},
        {"too few crystals, ads off", true, 9, false, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::io::testing::TempFolder folder("poppet-polaroid-time-shop");
        ShippedGame game(folder.Path(), ShippedGameClock());
        ASSERT_TRUE(game.ReachField());
        RaiseFirstGod(game);
        if (c.adsOff) game.Console().Execute("ads.disable");
        game.wallet->TrySubtractCrystal(game.wallet->Crystal());
        game.wallet->TryAddCrystal(c.crystals);
        game.Console().Execute("character.polaroidMinigame.open 1 1");
        game.Frames(5);
        auto* minigame = game.Find<PolaroidMinigameService>();
        ASSERT_TRUE(minigame->IsMinigameInitialized());
        ASSERT_TRUE(game.TapControl("Tap"));
        game.Frames(11 * 60);
        ASSERT_TRUE(minigame->IsPaused()) << "the time ran out";
        if (game.Windows().WindowIsOpen("FeedbackPopup")) {
            ASSERT_TRUE(game.TapControl("FeedbackPopup/Close"));
            game.Frames(30);
        }
        ASSERT_TRUE(game.TapControl("PolaroidMinigameWindow/Panel/Time"));
        game.Frames(10 * 60);  // the stand-in's ad plays to its end
        EXPECT_EQ(!minigame->IsPaused(), c.secondsAdded);
        if (c.secondsAdded) {
            EXPECT_GT(minigame->RemainingSeconds(), 0.0f);
        }
        EXPECT_EQ(game.wallet->Crystal(), c.crystalsLeft);
        if (c.adsOff && !c.secondsAdded) {
            // The notice of too few crystals leads to the crystals on sale.
            ASSERT_TRUE(game.Windows().WindowIsOpen("NotEnoughResourcesPopup"));
            ASSERT_TRUE(game.TapShown<engine::ui::Button>("Main", game.Find<NotEnoughResourcesPopup>()));
            game.Frames(30);
            auto* shop = game.Find<ShopPopup>();
            ASSERT_NE(shop, nullptr);
            EXPECT_TRUE(shop->IsOpen());
            EXPECT_EQ(shop->CurrentTab(), EShopTab::InAppShop);
        }
    }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The minigame's countdown and the time shop's seconds name their unit in
// the player's language.
TEST(PolaroidInGameTest, TheCountdownNamesItsSecondsInThePlayersLanguage) {
    for (const auto& [language, unit] : {std::pair<const char*, const char*>{"Ru", "сек"}, {"En", "sec"}}) {
        SCOPED_TRACE(language);
        engine::io::testing::TempFolder folder("poppet-polaroid-unit");
        ShippedGame game(folder.Path(), ShippedGameClock());
        ASSERT_TRUE(game.ReachField());
        game.SetLanguage(language);
        RaiseFirstGod(game);
        game.Console().Execute("character.polaroidMinigame.open 1 1");
        game.Frames(5);
        const auto* time = game.Shown<engine::ui::Text>("Time", game.Find<PolaroidMinigameWindow>());
        ASSERT_NE(time, nullptr);
        EXPECT_NE(time->GetText().find(std::string(">") + unit + "<"), std::string::npos) << time->GetText();
    }
}

}  // namespace
}  // namespace game::testing
