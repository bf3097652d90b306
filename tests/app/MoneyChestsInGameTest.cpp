#include "economy/energy/PlayerEnergy.h"
#include "economy/wallet/WalletService.h"
#include "field/progress/ProgressManager.h"
#include "field/rooms/GridRoomController.h"
#include "field/units/UnitController.h"
#include "loot/artifacts/TableUpgradeService.h"
#include "monetization/chests/ArtifactChestOffer.h"
#include "monetization/chests/FastGrowthOffer.h"
#include "monetization/chests/FastGrowthOfferRewardPopup.h"
#include "monetization/chests/StarterChestOffer.h"
#include "monetization/chests/StarterChestOfferPopup.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/packs/IAPOfferService.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

class ChestGame : public ShippedGame {
public:
    using ShippedGame::ShippedGame;

    bool Reach() {
        if (!ReachField()) return false;
        CloseWindows();
        return true;
    }

    void UnlockUpTo(int level) {
        auto* progress = Find<ProgressManager>();
        for (int l = 0; l <= level; ++l) progress->OpenUnit(CurrentRoom().GetUnitIdByLevel(l));
    }

    // The boxed chests of the kind in the current room.
    std::vector<UnitController*> Chests(EBoxType kind) {
        std::vector<UnitController*> chests;
        for (UnitController* unit : CurrentRoom().UnitsOnFiled()) {
            if (unit->GetBoxType() == kind && unit->IsState(ECharacterState::InBox)) chests.push_back(unit);
        }
        return chests;
    }

    int CellCount() {
        return static_cast<int>(CurrentRoom().FreeCells().size() + CurrentRoom().UnitsOnFiled().size());
    }

    int DollsOfLevel(int level) {
        int count = 0;
        for (UnitController* unit : CurrentRoom().UnitsOnFiled()) count += unit->GetLevel() == level ? 1 : 0;
        return count;
    }

    engine::Vec2 ScreenOf(const engine::Object& object) const {
        return camera->WorldToScreenPoint(object.Position()).XY();
    }

    // The scheduler shows the offer: its chest lands in a cell of its own.
    // Answers the chest, or null.
    UnitController* CallChest(const std::string& offer, EBoxType kind) {
        Command("offer.call " + offer);
        Frames(60);
        const std::vector<UnitController*> chests = Chests(kind);
        return chests.empty() ? nullptr : chests.front();
    }

    // Taps the chest where it stands, buys it on the popup's buy button and
    // pays in the store's dialog.
    ::testing::AssertionResult TapAndBuy(UnitController& chest, const std::string& popupId, const std::string& view) {
        Tap(ScreenOf(chest));
        Frames(20);
        if (!Windows().WindowIsOpen(popupId)) return ::testing::AssertionFailure() << popupId << " did not open";
        if (!chest.IsTimerPaused()) return ::testing::AssertionFailure() << "the chest's life runs under its popup";
        ::testing::AssertionResult tapped = TapControl(view + "/Buy");
        if (!tapped) return tapped;
        Frames(10);
        Command("store.answer pay");
        Frames(30);
        return ::testing::AssertionSuccess();
    }

    IAPOfferService& Packs() { return *Find<IAPOfferService>(); }
    TableUpgradeService& Artifacts() { return *Find<TableUpgradeService>(); }
};

// Bought once: the magic ball rises a level at the purchase's completion,
// the chest and its cell are gone at once, the popup shows the prize and
// its accept button closes it; the next start never offers the chest again.
TEST(MoneyChestsInGameTest, TheStarterChestBoughtRaisesTheMagicBallOnceAndNeverComesAgain) {
    engine::io::testing::TempFolder folder("poppet-starter-chest");
    const auto clock = ShippedGameClock();
    int ballLevel = 0;
    {
        ChestGame game(folder.Path(), clock);
        ASSERT_TRUE(game.Reach());
        game.UnlockUpTo(7);
        auto* offer = game.Find<StarterChestOffer>();
        ASSERT_NE(offer, nullptr);
        EXPECT_TRUE(offer->IsReady()) << "Doll-08 unlocked, room for a chest, never bought";
        int maxLevel = 0;
        ASSERT_TRUE(game.Artifacts().TryGetItemMaxLevel(ETableItemType::MagicBall, maxLevel));
        game.Artifacts().SetItemLevel(ETableItemType::MagicBall, maxLevel);
        EXPECT_FALSE(offer->IsReady()) << "a magic ball at its top level would be sold for nothing";
        game.Artifacts().SetItemLevel(ETableItemType::MagicBall, 0);
        ballLevel = game.Artifacts().GetItemLevel(ETableItemType::MagicBall);
        const int cells = game.CellCount();
        UnitController* chest = game.CallChest(StarterChestOffer::NAME, EBoxType::STARTER_CHEST_OFFER);
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(game.CellCount(), cells + 1) << "the chest came in a cell of its own";
        ASSERT_TRUE(game.TapAndBuy(*chest, "StarterChestOfferPopup", "StarterChestOfferPopupView"));
        EXPECT_EQ(game.Artifacts().GetItemLevel(ETableItemType::MagicBall), ballLevel + 1);
        EXPECT_TRUE(game.Packs().IsOfferPurchased(StarterChestOffer::OFFER_KEY_ID));
        EXPECT_TRUE(game.Chests(EBoxType::STARTER_CHEST_OFFER).empty()) << "removed at the completion";
        EXPECT_EQ(game.CellCount(), cells) << "the cell is given back";
        EXPECT_FALSE(offer->IsReady());
        ASSERT_TRUE(game.Windows().WindowIsOpen("StarterChestOfferPopup"));
        EXPECT_TRUE(game.Find<StarterChestOfferPopup>()->IsPrizeShown());
        ASSERT_TRUE(game.TapControl("StarterChestOfferPopupView/Accept"));
        game.Frames(20);
        EXPECT_FALSE(game.Windows().WindowIsOpen("StarterChestOfferPopup"));
        game.Quit();
    }
    ChestGame game(folder.Path(), clock);
    ASSERT_TRUE(game.Reach());
    EXPECT_EQ(game.Artifacts().GetItemLevel(ETableItemType::MagicBall), ballLevel + 1) << "granted once";
    EXPECT_FALSE(game.Find<StarterChestOffer>()->IsReady()) << "never offered again";
    // A leftover chest (spawned by hand) is not sold again.
    game.Command("unit.spawnBox 1 STARTER_CHEST_OFFER 0");
    game.Frames(60);
    ASSERT_FALSE(game.Chests(EBoxType::STARTER_CHEST_OFFER).empty());
    game.Tap(game.ScreenOf(*game.Chests(EBoxType::STARTER_CHEST_OFFER).front()));
    game.Frames(20);
    EXPECT_FALSE(game.Windows().WindowIsOpen("StarterChestOfferPopup")) << "a bought once-only chest is not sold again";
}

// A doll the player taps after the chest, before the purchase completes,
// is never the one the purchase removes: the chest is.
TEST(MoneyChestsInGameTest, ADollTappedAfterTheChestIsNeverTheOneRemoved) {
    engine::io::testing::TempFolder folder("poppet-starter-chest-identity");
    ChestGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.Reach());
    game.UnlockUpTo(7);
    UnitController* chest = game.CallChest(StarterChestOffer::NAME, EBoxType::STARTER_CHEST_OFFER);
    ASSERT_NE(chest, nullptr);
    game.Tap(game.ScreenOf(*chest));
    game.Frames(20);
    ASSERT_TRUE(game.TapControl("StarterChestOfferPopupView/Close"));
    game.Frames(20);
    game.Command("unit.spawnBox 1 Common 3");
    game.Frames(60);
    UnitController* doll = nullptr;
    for (UnitController* unit : game.CurrentRoom().UnitsOnFiled()) {
        if (unit->GetBoxType() != EBoxType::STARTER_CHEST_OFFER) doll = unit;
    }
    ASSERT_NE(doll, nullptr);
    const engine::Handle<UnitController> kept = doll->GetHandle<UnitController>();
    game.Tap(game.ScreenOf(*doll));
    game.Frames(30);
    game.Tap(game.ScreenOf(*doll));
    game.Frames(10);
    game.Command("iap.buy starter_chest");
    game.Frames(10);
    game.Command("store.answer pay");
    game.Frames(30);
    EXPECT_TRUE(kept.Alive()) << "the doll tapped last is still on the field";
    EXPECT_TRUE(game.Chests(EBoxType::STARTER_CHEST_OFFER).empty()) << "the chest is the one removed";
}

// The artifact chest gives the demonic book opened two levels up, a doll one
// above the highest unlocked one, 100 energy; the chest leaves with its cell.
TEST(MoneyChestsInGameTest, TheArtifactChestBoughtGivesTheBookTheDollAndTheEnergy) {
    engine::io::testing::TempFolder folder("poppet-artifact-chest");
    ChestGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.Reach());
    game.UnlockUpTo(12);
    for (const ETableItemType other : {ETableItemType::AlchemySet, ETableItemType::SummoningScroll,
                                       ETableItemType::MagicBall}) {
        game.Artifacts().SetItemLevel(other, 1);
    }
    auto* offer = game.Find<ArtifactChestOffer>();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->IsReady()) << "other artifacts at 1, 1, 1 (sum 6 > 5), Doll-13 unlocked";
    const int bookLevel = game.Artifacts().GetItemLevel(ETableItemType::DemonicBook);
    const int energy = game.energy->Energy();
    const int cells = game.CellCount();
    const int dolls = game.DollsOfLevel(13);
    UnitController* chest = game.CallChest(ArtifactChestOffer::NAME, EBoxType::ARTIFACT_CHEST_OFFER);
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(game.TapAndBuy(*chest, "ArtifactChestOfferPopup", "ArtifactChestOfferPopupView"));
    EXPECT_TRUE(game.Artifacts().ItemIsOpened(ETableItemType::DemonicBook));
    EXPECT_EQ(game.Artifacts().GetItemLevel(ETableItemType::DemonicBook), bookLevel + 2);
    EXPECT_EQ(game.energy->Energy(), energy + ArtifactChestOffer::RECEIVE_ENERGY_AMOUNT);
    EXPECT_EQ(game.DollsOfLevel(13), dolls + 1) << "a doll one above the highest unlocked";
    EXPECT_TRUE(game.Chests(EBoxType::ARTIFACT_CHEST_OFFER).empty());
    EXPECT_EQ(game.CellCount(), cells);
    EXPECT_FALSE(game.Windows().WindowIsOpen("ArtifactChestOfferPopup"));
    EXPECT_TRUE(game.Packs().IsOfferPurchased(ArtifactChestOffer::OFFER_KEY_ID));
    EXPECT_FALSE(offer->IsReady());
}

// The fast growth chest grants its crystals, its three dolls and the
// artifact level at the completion, then its reward window turns the five
// rewards over one by one and the collect button closes it.
TEST(MoneyChestsInGameTest, TheFastGrowthChestBoughtGrantsItsPackAndRevealsItOneByOne) {
    engine::io::testing::TempFolder folder("poppet-fast-growth-chest");
    ChestGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.Reach());
    // Offered after the starter chest, at any level: the dolls are Doll-12, Doll-13 and Doll-14.
    game.UnlockUpTo(10);
    const int crystals = game.wallet->Crystal();
    const int cells = game.CellCount();
    int artifactLevels = 0;
    for (const TableItemData& item : game.Artifacts().Items()) artifactLevels += item.level;
    UnitController* chest = game.CallChest(FastGrowthOffer::NAME, EBoxType::FAST_GROWTH_OFFER);
    ASSERT_NE(chest, nullptr);
    std::vector<int> before;
    for (const int level : {11, 12, 13}) before.push_back(game.DollsOfLevel(level));
    ASSERT_TRUE(game.TapAndBuy(*chest, "FastGrowthOfferPopup", "FastGrowthOfferPopupView"));
    EXPECT_EQ(game.wallet->Crystal(), crystals + FastGrowthLoot::CRYSTAL_PRODUCT_VALUE);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(game.DollsOfLevel(11 + static_cast<int>(i)), before[i] + 1) << "doll " << i;
    }
    int artifactLevelsAfter = 0;
    for (const TableItemData& item : game.Artifacts().Items()) artifactLevelsAfter += item.level;
    EXPECT_EQ(artifactLevelsAfter, artifactLevels + 1);
    EXPECT_TRUE(game.Chests(EBoxType::FAST_GROWTH_OFFER).empty());
    EXPECT_FALSE(game.Windows().WindowIsOpen("FastGrowthOfferPopup"));
    // The new dolls' unlock panels come first in the popup queue.
    for (int round = 0; round < 10 && !game.Windows().WindowIsOpen("FastGrowthOfferRewardPopup"); ++round) {
        game.Frames(30);
        if (game.Windows().WindowIsOpen("FastGrowthOfferRewardPopup")) break;
        if (game.Windows().WindowIsOpen("UnitUnlockPanel")) {
            EXPECT_TRUE(game.TapControl("UnitUnlockPanel/Main"));
        } else {
            game.Windows().CloseAll();
        }
    }
    ASSERT_TRUE(game.Windows().WindowIsOpen("FastGrowthOfferRewardPopup"));
    auto* reward = game.Find<FastGrowthOfferRewardPopup>();
    EXPECT_EQ(reward->CounterText(), "5/5");
    EXPECT_FALSE(game.FindControl("FastGrowthOfferRewardPopupView/Collect")) << "not before every reward is shown";
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(game.TapControl("FastGrowthOfferRewardPopupView/Next")) << "reward " << i;
        game.Frames(10);
        if (i == 0) {
            EXPECT_EQ(reward->CounterText(), "4/5");
        }
    }
    EXPECT_EQ(reward->CounterText(), "0/5");
    ASSERT_TRUE(game.TapControl("FastGrowthOfferRewardPopupView/Collect"));
    game.Frames(20);
    EXPECT_FALSE(game.Windows().WindowIsOpen("FastGrowthOfferRewardPopup"));
    // The three dolls took cells of the room; the chest's own cell is gone.
    EXPECT_EQ(game.CellCount(), cells);
}

// A purchase answered only after a restart finds no contents drawn in that
// run: they are drawn at the grant, above the highest unlocked doll (never
// level-0 dolls), and the chest left on the field is the one removed.
TEST(MoneyChestsInGameTest, AFastGrowthPurchaseCompletedAfterARestartDrawsItsContentsThen) {
    engine::io::testing::TempFolder folder("poppet-fast-growth-restart");
    const auto clock = ShippedGameClock();
    {
        ChestGame game(folder.Path(), clock);
        ASSERT_TRUE(game.Reach());
        game.UnlockUpTo(10);
        UnitController* chest = game.CallChest(FastGrowthOffer::NAME, EBoxType::FAST_GROWTH_OFFER);
        ASSERT_NE(chest, nullptr);
        game.Tap(game.ScreenOf(*chest));
        game.Frames(20);
        ASSERT_TRUE(game.TapControl("FastGrowthOfferPopupView/Buy"));
        game.Frames(10);
        game.Quit();
    }
    ChestGame game(folder.Path(), clock);
    ASSERT_TRUE(game.Reach());
    ASSERT_EQ(game.Chests(EBoxType::FAST_GROWTH_OFFER).size(), 1u) << "the chest stayed on the field";
    const int crystals = game.wallet->Crystal();
    const int firstDolls = game.DollsOfLevel(0);
    std::vector<int> before;
    for (const int level : {11, 12, 13}) before.push_back(game.DollsOfLevel(level));
    game.Command("store.answer pay");
    game.Frames(30);
    EXPECT_EQ(game.wallet->Crystal(), crystals + FastGrowthLoot::CRYSTAL_PRODUCT_VALUE);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(game.DollsOfLevel(11 + static_cast<int>(i)), before[i] + 1) << "doll " << i;
    }
    EXPECT_LE(game.DollsOfLevel(0), firstDolls) << "no level-0 dolls granted";
    EXPECT_TRUE(game.Chests(EBoxType::FAST_GROWTH_OFFER).empty()) << "the leftover chest is the one removed";
}

}  // namespace
}  // namespace game::testing
