#include <gtest/gtest.h>

#include "economy/shop/ShopPopup.h"
#include "economy/shop/UnitShop.h"
#include "economy/shop/UnitUnlockPanel.h"
#include "field/rooms/GridRoomController.h"
#include "field/rooms/SpawnUnitContext.h"
#include "field/units/UnitController.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

namespace game::testing {
namespace {

// A new player taps the shop button of the bottom bar: the shop opens on the
// doll tab, and the first row's doll, bought for the starting gold with a tap
// of its Buy button, arrives in a box in the room on screen. The counters'
// plus buttons open the in-app and the goods tab. Every press is a tap at the
// control's place on the screen, through the input system and the canvases.
TEST(ShopInGameTest, TheHudButtonsOpenTheShopAndABoughtDollArrivesInABox) {
    engine::io::testing::TempFolder folder("poppet-shop-in-game");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    engine::Scene& scene = *game.engine.Scenes().ActiveScene();
    auto* shop = scene.FindObjectOfType<ShopPopup>();
    auto* dolls = scene.FindObjectOfType<UnitShop>();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(dolls, nullptr);
    // Whatever opened at the start of a new game is closed first.
    scene.Container().Resolve<WindowManager>().CloseAll();
    game.Frames(10);

    ASSERT_TRUE(game.TapControl("Shop"));
    game.Frames(30);
    ASSERT_TRUE(shop->IsOpen());
    EXPECT_EQ(shop->CurrentTab(), EShopTab::UnitShop);
    ASSERT_FALSE(dolls->Items().empty());
    const UnitShopItemParams first = dolls->Items().front().Params();
    ASSERT_EQ(first.state, UnitShopItemState::BuyForGold);

    const auto boxedDolls = [&game, &first] {
        int boxed = 0;
        for (const UnitController* unit : game.CurrentRoom().UnitsOnFiled()) {
            if (unit->GetLevel() == first.level && unit->GetBoxType() == EBoxType::Special) ++boxed;
        }
        return boxed;
    };
    game.wallet->TryAddGold(first.goldPrice);
    game.Frame();
    const int before = boxedDolls();
    const engine::LargeNumber gold = game.wallet->Gold();
    ASSERT_TRUE(game.TapControl("Row0/Buy"));
    EXPECT_EQ(boxedDolls(), before + 1);
    // The tap's frame may add the income of the dolls on the field, never
    // take more than the price.
    EXPECT_LE(gold - first.goldPrice, game.wallet->Gold());
    EXPECT_LT(game.wallet->Gold(), gold);
    ASSERT_TRUE(game.TapControl("Close"));
    game.Frames(30);
    EXPECT_FALSE(shop->IsOpen());

    ASSERT_TRUE(game.TapControl("Crystals/Plus"));
    game.Frames(30);
    EXPECT_TRUE(shop->IsOpen());
    EXPECT_EQ(shop->CurrentTab(), EShopTab::InAppShop);
    ASSERT_TRUE(game.TapControl("Tab2"));
    EXPECT_EQ(shop->CurrentTab(), EShopTab::GoodsShop);
    ASSERT_TRUE(game.TapControl("Close"));
    game.Frames(30);
    EXPECT_FALSE(scene.Container().Resolve<WindowManager>().IsAnyWindowOpened());
}

// A doll of a level never seen before waits in the popup queue for its
// panel, which opens once; after a restart the same level opens none.
TEST(ShopInGameTest, ANewDollLevelShowsItsPanelOnceAndNotAfterARestart) {
    engine::io::testing::TempFolder folder("poppet-shop-unlock");
    const auto clock = ShippedGameClock();
    std::string shownId;
    {
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        engine::Scene& scene = *game.engine.Scenes().ActiveScene();
        auto& panel = *scene.FindObjectOfType<UnitUnlockPanel>();
        // Whatever opened at the start of a new game is closed first.
        scene.Container().Resolve<WindowManager>().CloseAll();
        game.Frames(10);
        const int shown = panel.ShownCount();
        const int level = game.CurrentRoom().StartLevel() + 4;
        shownId = game.World().GetUnitIdByLevel(level);
        game.CurrentRoom().SpawnUnit(SpawnUnitContext(level, {}, EBoxType::None, false));
        game.Frames(30);
        ASSERT_EQ(panel.ShownCount(), shown + 1);
        ASSERT_TRUE(panel.LastUnlockedUnit().has_value());
        EXPECT_EQ(panel.LastUnlockedUnit()->id, shownId);
        EXPECT_TRUE(scene.Container().Resolve<WindowManager>().WindowIsOpen(UnitUnlockPanel::ClassName));
        panel.OnClick();
        EXPECT_FALSE(scene.Container().Resolve<WindowManager>().WindowIsOpen(UnitUnlockPanel::ClassName));
        game.Quit();
    }
    ShippedGame game(folder.Path(), clock);
    ASSERT_TRUE(game.ReachField());
    engine::Scene& scene = *game.engine.Scenes().ActiveScene();
    auto& panel = *scene.FindObjectOfType<UnitUnlockPanel>();
    scene.Container().Resolve<WindowManager>().CloseAll();
    game.Frames(10);
    const int shown = panel.ShownCount();
    game.CurrentRoom().SpawnUnit(SpawnUnitContext(game.CurrentRoom().StartLevel() + 4, {}, EBoxType::None, false));
    game.Frames(30);
    EXPECT_EQ(panel.ShownCount(), shown);
}

}  // namespace
}  // namespace game::testing
