/*
 * Plays the in-process game through two bought offers, a royal bundle and a photo pack, and checks
 * what each grants and when it may appear. The two purchase tests share a shape: a first game over
 * a temporary folder sets up the offer, buys through the store's dialog and quits, then a second
 * game over the same folder and clock is checked, so those results come from the saves. The other
 * two tests use a single game, one for an icon whose pack has run out and one for the offer that
 * follows a closed window. Controls are tapped by name, with frames run in between so that windows
 * can open and close.
 */
#include "activities/polaroids/PhotoAlbumWindow.h"
#include "activities/polaroids/PolaroidService.h"
#include "field/rooms/GridRoomController.h"
#include "field/units/UnitController.h"
#include "gods/MetaGameService.h"
#include "loot/artifacts/TableUpgradeService.h"
#include "monetization/photopack/PhotoPackOffer.h"
#include "monetization/photopack/PhotoPackOfferIcon.h"
#include "monetization/photopack/PhotoPackWindow.h"
#include "monetization/purchases/InAppService.h"
#include "monetization/royal/RoyalOffer.h"
#include "monetization/royal/RoyalOfferPopup.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace game::testing {
namespace {

// 60 hours of 60 minutes of 60 seconds, 216000 in all, in the unit the game clock is advanced by.
constexpr double kSixtyHours = 60.0 * 60.0 * 60.0;

// Looks only at the room on screen. A set drops repeated levels, so callers can ask whether a
// level is present but not how many dolls have it.
std::set<int> DollLevels(ShippedGame& game) {
    std::set<int> levels;
    for (const UnitController* unit : game.CurrentRoom().UnitsOnFiled()) levels.insert(unit->GetLevel());
    return levels;
}

// Resolves the index to a character id first, because photos are counted by id. The index must
// name an existing goddess, as the lookup's result is dereferenced unchecked.
int ReceivedPhotos(ShippedGame& game, int godIndex) {
    const auto* gods = game.Find<MetaGameService>();
    return game.Find<PolaroidService>()->GetReceivedPolaroidsCount(gods->GetCharacterByIndex(godIndex)->id);
}

// Buys what the open window sells: its buy button, then the store's dialog.
void BuyThroughTheStore(ShippedGame& game, const char* buyButton) {
    // A failed ASSERT here returns from this helper only; the test records the failure and carries
    // on with its next line.
    ASSERT_TRUE(game.TapControl(buyButton));
    // The store's dialog needs some frames to appear before its pay button can be tapped.
    game.Frames(10);
    ASSERT_TRUE(game.TapControl("StandInStore/Pay"));
    game.Frames(30);
}

// The royal offer waits 60 hours after the altar tutorial; bought through the
// store, its goddess is at 99 with every photo and skill, the dolls above the
// room's highest are in the room and every artifact moved, all of it in the
// save files that the next start reads.
TEST(RoyalOffersInGameTest, TheRoyalOfferBoughtAfterItsWaitRaisesTheGoddessAndGrantsItsBundleOnce) {
    engine::io::testing::TempFolder folder("poppet-royal-offer");
    // Both starts share this clock, so the second game sees the 60 hours already advanced instead
    // of going back in time.
    const auto clock = ShippedGameClock();
    // These values live outside the block because the first game and its services are gone by the
    // time they are compared.
    std::string goddess;
    bool bookOpened = false;
    int bookLevel = 0;
    int ballLevel = 0;
    {
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        game.CloseWindows();
        auto* offer = game.Find<RoyalOffer>();
        ASSERT_NE(offer, nullptr);
        // Empties the room so that the missing doll is the one thing holding the offer back once
        // the wait is over.
        game.Command("unit.delete.all");
        EXPECT_FALSE(offer->IsReady()) << "the altar tutorial was just completed";
        clock->Advance(kSixtyHours);
        game.Frames(2);
        EXPECT_FALSE(offer->IsReady()) << "no doll in the room: no bundle";
        game.Command("unit.spawn 3 1");
        game.Frames(30);
        ASSERT_TRUE(offer->IsReady());

        auto* artifacts = game.Find<TableUpgradeService>();
        // Read before the purchase, since the checks after the restart are relative to these
        // starting values.
        bookOpened = artifacts->ItemIsOpened(ETableItemType::DemonicBook);
        bookLevel = artifacts->GetItemLevel(ETableItemType::DemonicBook);
        ballLevel = artifacts->GetItemLevel(ETableItemType::MagicBall);
        game.Command("offer.call RoyalOffer");
        game.Frames(30);
        ASSERT_TRUE(game.Windows().WindowIsOpen(RoyalOfferPopup::ClassName));
        goddess = game.Find<RoyalOfferPopup>()->GoddessId();
        EXPECT_EQ(goddess, game.Find<MetaGameService>()->GetCharacterByIndex(0)->id);
        EXPECT_EQ(game.Find<RoyalOfferPopup>()->UnitLevels(), (std::vector<int>{1, 2, 3, 4, 5}));
        BuyThroughTheStore(game, "RoyalOfferPopupView/Buy");
        EXPECT_FALSE(game.Windows().WindowIsOpen(RoyalOfferPopup::ClassName)) << "closed by the completion";
        // The first game ends here and is destroyed with the block, before another one opens the
        // same folder.
        game.Quit();
    }
    ShippedGame game(folder.Path(), clock);
    ASSERT_TRUE(game.ReachField());
    auto* gods = game.Find<MetaGameService>();
    const MetaCharacterData* god = gods->GetCharacter(goddess);
    ASSERT_NE(god, nullptr);
    EXPECT_TRUE(god->isOpened);
    EXPECT_EQ(god->level, 99);
    // Index 0 stands for the same goddess as the saved id, which the first game checked when the
    // popup opened.
    EXPECT_EQ(ReceivedPhotos(game, 0), game.Find<PolaroidService>()->PolaroidCount(goddess));
    int goddessIndex = -1;
    // Stops the test if the id is unknown, so the starting value of -1 is never used as an index
    // below.
    ASSERT_TRUE(gods->TryGetCharacterIndexById(goddess, goddessIndex));
    for (const SkillViewData& skill : gods->GetCurrentSkills(goddessIndex)) {
        EXPECT_GE(gods->GetCharacterSkillLevel(goddess, skill.Type, false), skill.MaxLevel)
            << "every skill of hers at its top";
    }
    const std::set<int> levels = DollLevels(game);
    // Requires each of the levels 1 to 5 to be present; dolls of other levels in the room do not
    // fail it.
    for (int level = 1; level <= 5; ++level) EXPECT_TRUE(levels.count(level) == 1) << "a doll of level " << level;
    auto* artifacts = game.Find<TableUpgradeService>();
    // A closed book is opened without a level; an open one gains a level.
    EXPECT_TRUE(artifacts->ItemIsOpened(ETableItemType::DemonicBook));
    // With a starting level of 2, an open book must now be at 3, while a closed one must still be
    // at 2 and only become open.
    EXPECT_EQ(artifacts->GetItemLevel(ETableItemType::DemonicBook), bookLevel + (bookOpened ? 1 : 0));
    EXPECT_EQ(artifacts->GetItemLevel(ETableItemType::MagicBall), ballLevel + 1);
    EXPECT_EQ(game.Find<InAppService>()->InAppBoughtCount(), 1);
    // Nothing is left pending, so the restarted game has no purchase to finish or grant again.
    EXPECT_TRUE(game.Find<InAppService>()->GetData().pendingPurchases.empty());
}

// The photo pack for a goddess with four of her photos: three photos, one for
// her and two passed on to the next goddess. Its window leaves the timed icon
// behind; the icon, tapped where it stands, opens it again; bought, the
// photos are placed, the album opens and the icon goes.
TEST(RoyalOffersInGameTest, ThePhotoPackOpenedFromItsIconPlacesItsPhotosDownTheListAndOpensTheAlbum) {
    engine::io::testing::TempFolder folder("poppet-photo-pack");
    const auto clock = ShippedGameClock();
    {
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        game.CloseWindows();
        auto* offer = game.Find<PhotoPackOffer>();
        ASSERT_NE(offer, nullptr);
        const std::string first = game.Find<MetaGameService>()->GetCharacterByIndex(0)->id;
        auto* polaroids = game.Find<PolaroidService>();
        // Gives photos 0 to 3, which leaves her room for just one of the pack's three.
        for (int n = 0; n < 4; ++n) polaroids->ReceivePolaroid(first, n);
        game.Command("character.setLevel 0 5");
        EXPECT_FALSE(offer->IsReady()) << "level 5";
        // Levels 5 and 6 pin the boundary: the pack is refused at the first and ready at the
        // second.
        game.Command("character.setLevel 0 6");
        game.CloseWindows();
        ASSERT_TRUE(offer->IsReady());
        EXPECT_EQ(offer->GetPolaroidsCount(), 3);

        game.Command("offer.call PhotoPackOffer");
        game.Frames(30);
        ASSERT_TRUE(game.Windows().WindowIsOpen(PhotoPackWindow::ClassName));
        ASSERT_TRUE(game.TapControl("PhotoPackWindowView/Close"));
        game.Frames(30);
        EXPECT_FALSE(game.Windows().WindowIsOpen(PhotoPackWindow::ClassName));
        // Tapping needs the control to be present, so this also proves that closing the window
        // without buying keeps the icon.
        ASSERT_TRUE(game.TapControl("PhotoPackOfferIconView/PhotoPackIcon")) << "the icon stays";
        game.Frames(30);
        ASSERT_TRUE(game.Windows().WindowIsOpen(PhotoPackWindow::ClassName)) << "opened from the icon";
        BuyThroughTheStore(game, "PhotoPackWindowView/Buy");
        EXPECT_FALSE(game.Windows().WindowIsOpen(PhotoPackWindow::ClassName));
        EXPECT_TRUE(game.Windows().WindowIsOpen(PhotoAlbumWindow::ClassName)) << "the album shows the photos";
        EXPECT_FALSE(game.Find<PhotoPackOfferIcon>()->IsOfferIconActive()) << "the icon goes with the purchase";
        game.Quit();
    }
    ShippedGame game(folder.Path(), clock);
    ASSERT_TRUE(game.ReachField());
    // Four photos plus one from the pack make five; the remaining two of the three are counted for
    // the next goddess below.
    EXPECT_EQ(ReceivedPhotos(game, 0), 5);
    EXPECT_EQ(ReceivedPhotos(game, 1), 2) << "what she could not take went to the next goddess";
    EXPECT_EQ(game.Find<InAppService>()->InAppBoughtCount(), 1);
    EXPECT_FALSE(game.Find<PhotoPackOfferIcon>()->IsOfferIconActive());
    // Checks the screen as well as the icon's own state, so a restart must not bring the control
    // back.
    EXPECT_EQ(game.FindControl("PhotoPackOfferIconView/PhotoPackIcon"), nullptr);
}

// An icon tapped when the pack has nothing left to sell opens nothing and goes.
TEST(RoyalOffersInGameTest, ThePhotoPackIconTappedWhenItsGoddessHasEveryPhotoOpensNothingAndGoes) {
    engine::io::testing::TempFolder folder("poppet-photo-pack-icon");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    game.CloseWindows();
    game.Command("character.setLevel 0 6");
    game.CloseWindows();
    game.Command("offer.call PhotoPackOffer");
    game.Frames(30);
    ASSERT_TRUE(game.TapControl("PhotoPackWindowView/Close"));
    game.Frames(30);
    // Without this check the final one could pass simply because the icon had never been shown.
    ASSERT_NE(game.FindControl("PhotoPackOfferIconView/PhotoPackIcon"), nullptr);
    const std::string first = game.Find<MetaGameService>()->GetCharacterByIndex(0)->id;
    // Photos 0 to 4 complete her set while the icon is still up, so the pack runs out between the
    // offer and the tap.
    for (int n = 0; n < 5; ++n) game.Find<PolaroidService>()->ReceivePolaroid(first, n);
    ASSERT_TRUE(game.TapControl("PhotoPackOfferIconView/PhotoPackIcon"));
    game.Frames(30);
    EXPECT_FALSE(game.Windows().WindowIsOpen(PhotoPackWindow::ClassName));
    EXPECT_EQ(game.FindControl("PhotoPackOfferIconView/PhotoPackIcon"), nullptr);
}

// Closing the goddess's window by its back button offers the pack once the
// scheduler's interval since the start has passed.
TEST(RoyalOffersInGameTest, ClosingTheGoddessWindowOffersThePhotoPackWithItsIcon) {
    engine::io::testing::TempFolder folder("poppet-photo-pack-hub");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    game.CloseWindows();
    game.Command("character.setLevel 0 6");
    game.CloseWindows();
    // Runs 200 frames with a step of 1.0 instead of the default, to get past the interval without
    // playing thousands of short frames.
    game.Frames(200, 1.0);
    // The offer is never called by command here: opening the book, choosing the first card and
    // going back must bring it up by themselves.
    ASSERT_TRUE(game.TapControl("Book"));
    game.Frames(30);
    ASSERT_TRUE(game.TapControl("Card0"));
    game.Frames(30);
    ASSERT_TRUE(game.TapControl("MetaGameWindowView/Back"));
    game.Frames(30);
    EXPECT_TRUE(game.Windows().WindowIsOpen(PhotoPackWindow::ClassName));
    EXPECT_TRUE(game.Find<PhotoPackOfferIcon>()->IsOfferIconActive());
}

}  // namespace
}  // namespace game::testing
