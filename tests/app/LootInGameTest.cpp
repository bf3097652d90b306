/*
 * Plays two ShippedGame sessions, one after the other, over one save folder and one clock. The
 * first adds loot by console commands, levels and opens artifacts by calling the windows' click
 * methods directly, and runs frames in between so that windows and badges can catch up. The second
 * only reads: artifact levels, loot count and income booster must match what the first left
 * behind. Scene pointers belong to the session they were found in, and only the candle count is
 * carried across.
 */
#include "economy/boosters/Booster.h"
#include "economy/boosters/BoosterService.h"
#include "economy/wallet/WalletService.h"
#include "loot/LootInventory.h"
#include "loot/LootService.h"
#include "loot/artifacts/TableUpgradeService.h"
#include "loot/strip/UpgradeTable.h"
#include "loot/windows/AdditionalPurchaseLootPopup.h"
#include "loot/windows/ArtifactLevelingThroughLootWindow.h"
#include "loot/windows/LootInventoryWindow.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// The shipped loot and artifacts through app/'s wiring: loot from the
// console, the strip unlocked by a doll of level 5, the artifact window
// opened from the strip, the book levelled through the upgrade panel and
// the ball opened for crystals; all of it, loot file included, is there
// again when the game starts anew.
TEST(LootInGameTest, ArtifactsLevelledWithLootSurviveARestart) {
    // Declared outside the inner scope so that the folder outlives both games; the second start
    // has nothing to load without it.
    engine::io::testing::TempFolder folder("poppet-loot-in-game");
    auto clock = ShippedGameClock();
    std::uint32_t candlesLeft = 0;
    {
        // The inner scope destroys this game before the second one opens the same folder, so the
        // two never run over it together.
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        engine::Scene& scene = *game.engine.Scenes().ActiveScene();
        auto* artifacts = scene.FindObjectOfType<TableUpgradeService>();
        auto* window = scene.FindObjectOfType<ArtifactLevelingThroughLootWindow>();
        auto* strip = scene.FindObjectOfType<UpgradeTable>();
        auto* loot = scene.FindObjectOfType<LootService>();
        ASSERT_NE(artifacts, nullptr);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(strip, nullptr);
        ASSERT_NE(loot, nullptr);
        ASSERT_EQ(window->Rows().size(), 4u) << "one row per artifact";
        EXPECT_TRUE(artifacts->ItemIsOpened(ETableItemType::DemonicBook));

        game.Console().Execute("unit.spawn 1 5");
        game.Frames(5);
        // The new doll's unlock panel goes first.
        auto* windows = scene.FindObjectOfType<WindowManager>();
        ASSERT_NE(windows, nullptr);
        // Must come before the strip is checked and tapped, so that no window left open by the
        // spawn stands in the way.
        windows->CloseAll();
        game.Frames(5);
        EXPECT_TRUE(strip->IsUpgradeTableOpened());
        EXPECT_TRUE(strip->IsShown());
        game.Console().Execute("loot.add.all 40");
        game.Frames(2);
        EXPECT_TRUE(strip->Items()[0].warningShown) << "the book can be levelled";
        EXPECT_FALSE(strip->Items()[3].warningShown) << "a closed artifact shows no badge";

        strip->ItemButton(ETableItemType::DemonicBook);
        game.Frames(10);
        ASSERT_TRUE(windows->WindowIsOpen(ArtifactLevelingThroughLootWindow::ClassName));
        OfferItemForArtifact* book = window->GetOffer(ETableItemType::DemonicBook);
        ASSERT_NE(book, nullptr);
        ASSERT_FALSE(book->IsSpecialOffer());
        // The label reads "Lv 1" before the upgrade, while GetItemLevel gives 1 only after it: the
        // shown number runs one ahead of the stored level.
        EXPECT_EQ(book->artifactLevel, "Lv 1");
        book->AcceptButtonClick();
        ASSERT_TRUE(window->UpgradePanel().IsShown());
        EXPECT_TRUE(window->UpgradePanel().UpgradeInteractable());
        EXPECT_TRUE(window->UpgradePanel().UpgradeButtonClick());
        EXPECT_EQ(artifacts->GetItemLevel(ETableItemType::DemonicBook), 1);
        const Booster* income = game.boosters->GetBoosterBy(std::string("TableUpgradeBoosterDemonicBook0"), false);
        ASSERT_NE(income, nullptr);
        EXPECT_FLOAT_EQ(income->Value(), 1.05f);

        // Added before the ball is accepted, since opening it costs crystals; what remains must
        // still cover the 15 crystals of the loot purchase further down.
        ASSERT_TRUE(game.wallet->TryAddCrystal(300));
        OfferItemForArtifact* ball = window->GetOffer(ETableItemType::MagicBall);
        ASSERT_NE(ball, nullptr);
        ASSERT_TRUE(ball->IsSpecialOffer());
        ball->AcceptButtonClick();
        EXPECT_TRUE(artifacts->ItemIsOpened(ETableItemType::MagicBall));
        EXPECT_FALSE(window->GetOffer(ETableItemType::MagicBall)->IsSpecialOffer());

        // The book's next level with no loot at all: every buy button offers
        // all that is missing, for one crystal price.
        game.Console().Execute("loot.spend.all");
        // Fetched again instead of reusing the earlier pointer, so the test does not depend on
        // offers staying the same objects after a level or an opening.
        book = window->GetOffer(ETableItemType::DemonicBook);
        book->AcceptButtonClick();
        ArtifactPurchaseUpgradeSubWindow& panel = window->UpgradePanel();
        ASSERT_TRUE(panel.IsShown());
        EXPECT_FALSE(panel.UpgradeInteractable());
        EXPECT_TRUE(panel.LootRows()[0].buyButton);
        // The third row's button is clicked, yet the first row's check mark is tested afterwards:
        // one purchase has to fill the other rows too.
        panel.BuyButtonClick(2);
        auto* purchase = scene.FindObjectOfType<AdditionalPurchaseLootPopup>();
        ASSERT_NE(purchase, nullptr);
        // Collected only for the failure message, as pairs like "loot_candle:3", so a wrong price
        // shows which counts led to it.
        std::string missing;
        for (const auto& [id, count] : purchase->MissingLoot()) missing += id + ":" + std::to_string(count) + " ";
        EXPECT_EQ(purchase->BuyButtonText(), "<sprite index=0> 15") << "3 candles and 2 feathers: " << missing;
        // Read just before the purchase, so the check is on the difference of 15 and does not
        // depend on the ball's price or the starting balance.
        const int crystals = game.wallet->Crystal();
        EXPECT_TRUE(purchase->BuyButtonClick());
        EXPECT_EQ(game.wallet->Crystal(), crystals - 15);
        EXPECT_TRUE(panel.UpgradeInteractable());
        EXPECT_TRUE(panel.LootRows()[0].checkMark);
        // The upgrade is affordable now but is not pressed, so the 3 bought candles stay in the
        // inventory and the book keeps level 1 for the restart.
        game.Console().Execute("loot.add.all 40");

        window->GoToInventoryButtonClick();
        game.Frames(3);
        auto* inventoryWindow = scene.FindObjectOfType<LootInventoryWindow>();
        ASSERT_NE(inventoryWindow, nullptr);
        EXPECT_EQ(inventoryWindow->LootPanels().size(), 9u);
        candlesLeft = loot->Inventory().GetLootNum("loot_candle");
        EXPECT_EQ(candlesLeft, 43u) << "3 bought and 40 added after everything was spent";
        game.Frames(5);
        game.Quit();
    }
    ShippedGame game(folder.Path(), clock);
    ASSERT_TRUE(game.ReachField());
    // Everything is looked up afresh, because the first game's scene objects were destroyed with
    // it.
    engine::Scene& scene = *game.engine.Scenes().ActiveScene();
    auto* artifacts = scene.FindObjectOfType<TableUpgradeService>();
    auto* loot = scene.FindObjectOfType<LootService>();
    ASSERT_NE(artifacts, nullptr);
    ASSERT_NE(loot, nullptr);
    EXPECT_EQ(artifacts->GetItemLevel(ETableItemType::DemonicBook), 1);
    EXPECT_TRUE(artifacts->ItemIsOpened(ETableItemType::MagicBall));
    EXPECT_EQ(loot->Inventory().GetLootNum("loot_candle"), candlesLeft);
    const Booster* income = game.boosters->GetBoosterBy(std::string("TableUpgradeBoosterDemonicBook0"), false);
    ASSERT_NE(income, nullptr);
    EXPECT_FLOAT_EQ(income->Value(), 1.05f);
    // The lookup by id above yields a single booster and would not reveal a second grant, so the
    // book's boosters are counted as well.
    int bookBoosters = 0;
    for (const Booster* booster : game.boosters->GetBoostersBy(EBoosterType::Income, false)) {
        // Searching backwards from position 0 can match only at the start of the id, so this is a
        // prefix test adding 1 or 0. "TableUpgradeBoosterDemonicBook0" adds 1, another artifact's
        // id adds 0; leaving out the trailing number catches a booster of any book level.
        bookBoosters += booster->Id().rfind("TableUpgradeBoosterDemonicBook", 0) == 0;
    }
    EXPECT_EQ(bookBoosters, 1) << "not granted twice";
}

}  // namespace
}  // namespace game::testing
