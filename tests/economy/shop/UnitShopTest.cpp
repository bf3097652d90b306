/*
 * Drives the doll shop inside a running test session, clicking its rows and reading the results
 * from the wallet, the room and the popups. ShopTest supplies the session and the accessors;
 * OpenShop sets the balances and shows the window, and the tests then find a row by its state and
 * pass its index to OnBuyClick. The first tests compare the rows with the room's chain, the level
 * table and the purchase counts. The later ones cover what a click does: a purchase for gold or
 * crystals, or a refusal that leaves the balances alone. Purchases are limited to one per frame,
 * so tests that click again call session->Frame() in between.
 */
#include "tests/economy/shop/ShopTestSupport.h"

namespace game::testing {
namespace {

class UnitShopTest : public ShopTest {
protected:
    // A new game with the doll shop open on a room with free cells.
    void OpenShop(const engine::LargeNumber& gold, std::int32_t crystals) {
        Open();
        SetBalances(gold, crystals);
        Shop().Show();
        ASSERT_TRUE(Units().CurrentShopParams().has_value());
    }
    // Returns the lowest row index in that state, or -1 when there is none. OnBuyClick ignores -1,
    // so a test that expects nothing to be bought should first assert that the row exists, or it
    // would pass without trying a real row.
    int FirstRow(UnitShopItemState state) const {
        const auto& items = Units().Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].State() == state) return static_cast<int>(i);
        }
        return -1;
    }
    // Returns a copy, so a price read before a purchase can be compared with the one after it. A
    // row of -1 becomes a huge index and makes at() throw.
    engine::LargeNumber GoldPrice(int row) const {
        return Units().Items().at(static_cast<std::size_t>(row)).Params().goldPrice;
    }
};

TEST_F(UnitShopTest, RowsFollowTheRoomChainFromItsLowestLevel) {
    OpenShop(engine::LargeNumber(0), 0);
    const UnitShopParams& params = *Units().CurrentShopParams();
    EXPECT_EQ(params.startLevel, Room().StartLevel());
    // The shop works with the session's spawn level plus one, and the rules take that raised
    // value.
    EXPECT_EQ(params.spawnLevel, session->spawn->GetSpawnLevel(nullptr, true) + 1);
    ASSERT_EQ(static_cast<int>(Units().Items().size()), static_cast<int>(Room().Chain()->nodes.size()));
    for (std::size_t i = 0; i < Units().Items().size(); ++i) {
        const UnitShopItemParams& row = Units().Items()[i].Params();
        const int level = params.startLevel + static_cast<int>(i);
        SCOPED_TRACE(level);
        EXPECT_EQ(row.level, level);
        // The expected state comes from the rules themselves, so this checks that the shop passes
        // them the right levels; the rules have their own tests.
        EXPECT_EQ(row.state, UnitShopRules::GetUnitShopItemState(level, params.spawnLevel, MergeSettings{}));
        EXPECT_EQ(row.name, session->World().GetUnitIdByLevel(level));
        EXPECT_FALSE(row.isAd);
    }
    // The two ends of the chain show that the list really spans the states, from a row for gold to
    // a hidden one.
    EXPECT_EQ(Units().Items().front().State(), UnitShopItemState::BuyForGold);
    EXPECT_EQ(Units().Items().back().State(), UnitShopItemState::Unknown);
}

// Every room of the world, with some dolls already bought for gold: one row
// per node of the room's chain from its first level, each priced from its
// "Levels" row and its own purchase count.
TEST_F(UnitShopTest, RowsAndPricesFollowEachRoomAndEachDollsPurchaseCount) {
    OpenShop(engine::LargeNumber(0), 0);
    // The shop is closed here and shown again for each room in the loop, so its rows are built for
    // the room that is current at that moment.
    Shop().CloseClick();
    session->OpenEveryRoom();
    ProgressManager& progress = session->root->GetWorldController()->GetProgressManager();
    const LevelDatabase& levels = session->windows->GetScene()->Container().Resolve<LevelDatabase>();
    const double sale = session->windows->GetScene()->Container().Resolve<IUnitSaleSkill>().UnitPriceMultiplier();
    for (GridRoomController* room : session->World().RoomControllers()) {
        ASSERT_TRUE(session->World().SetCurrentRoom(*room));
        SCOPED_TRACE(room->StartLevel());
        const int counts[] = {0, 1, 3};
        for (int i = 0; i < 3; ++i) {
            const std::string id = session->World().GetUnitIdByLevel(room->StartLevel() + i);
            // Counting starts from the purchases already made, so the doll is topped up to the
            // wanted number: one that stands at 1 and needs 3 is bought twice more.
            for (int n = progress.GetProgress(id).goldBuyCount; n < counts[i]; ++n) progress.BuyUnit(id, false);
        }
        Shop().Show();
        const UnitShopParams& params = *Units().CurrentShopParams();
        EXPECT_EQ(params.startLevel, room->StartLevel());
        EXPECT_EQ(params.spawnLevel, session->spawn->GetSpawnLevelOfRoom(room->StartLevel(), true) + 1)
            << "the rows follow the countdown of the room they sell";
        ASSERT_EQ(Units().Items().size(), room->Chain()->nodes.size());
        for (std::size_t i = 0; i < Units().Items().size(); ++i) {
            const UnitShopItemParams& row = Units().Items()[i].Params();
            // Row levels count from zero and the table from one, so the row of level 0 reads table
            // level 1.
            const LevelVo* levelRow = levels.GetLevel(row.level + 1);
            ASSERT_NE(levelRow, nullptr);
            EXPECT_EQ(row.goldPrice, levelRow->GetGoldPrice(progress.GetProgress(row.name).goldBuyCount, sale, nullptr));
            // Only the first three dolls of the room were given a known count; the other rows are
            // checked through their price alone.
            if (i < 3) {
                EXPECT_EQ(progress.GetProgress(row.name).goldBuyCount, counts[i]);
            }
        }
        Shop().CloseClick();
    }
}

TEST_F(UnitShopTest, AGoldPurchasePlacesABoxedDollAndRaisesOnlyThatRowsPrice) {
    // The second argument counts powers of a thousand, so this is 1000^10 gold, and the purchase
    // cannot fail for lack of money.
    OpenShop(engine::LargeNumber(1.0, 10), 0);
    const engine::LargeNumber first = GoldPrice(0);
    const engine::LargeNumber second = GoldPrice(1);
    const engine::LargeNumber before = Wallet().Gold();
    std::vector<int> bought;
    auto connection = Units().Bought.Subscribe([&bought](int level) { bought.push_back(level); });

    Units().OnBuyClick(0);
    // The event carries the doll's level, not the index of the clicked row.
    EXPECT_EQ(bought, std::vector<int>{Room().StartLevel()});
    ASSERT_EQ(DollCount(), 1);
    const UnitController& doll = *Room().UnitsOnFiled().front();
    EXPECT_EQ(doll.GetLevel(), Room().StartLevel());
    EXPECT_EQ(doll.GetBoxType(), EBoxType::Special);
    // The charge is the price shown before the click; the doubled one applies from the next
    // purchase on.
    EXPECT_EQ(Wallet().Gold(), before - first);
    EXPECT_EQ(GoldPrice(0), first * 2.0);
    EXPECT_EQ(GoldPrice(1), second);
    EXPECT_EQ(session->root->GetWorldController()->GetProgressManager().GetProgress(doll.GetUnitId()).goldBuyCount, 1);
}

TEST_F(UnitShopTest, ATapTwiceInOneFrameBuysOnce) {
    OpenShop(engine::LargeNumber(1.0, 10), 0);
    Units().OnBuyClick(0);
    // This click comes before the frame has advanced and is dropped, although there is gold and
    // room for a second doll.
    Units().OnBuyClick(0);
    EXPECT_EQ(DollCount(), 1);
    session->Frame();
    Units().OnBuyClick(0);
    EXPECT_EQ(DollCount(), 2);
}

TEST_F(UnitShopTest, SwitchedOffBuyButtonsBuyNothingUntilTheyAreBack) {
    OpenShop(engine::LargeNumber(1.0, 10), 100);
    const engine::LargeNumber gold = Wallet().Gold();
    Units().SetInteractableForShopItemsBuyButtons(false);
    Units().OnBuyClick(FirstRow(UnitShopItemState::BuyForGold));
    Units().OnBuyClick(FirstRow(UnitShopItemState::BuyForCrystal));
    EXPECT_EQ(DollCount(), 0);
    EXPECT_EQ(Wallet().Gold(), gold) << "nothing is charged";
    Units().SetInteractableForShopItemsBuyButtons(true);
    // No Frame() is needed before this click: the two refused ones did not use up the frame's
    // purchase.
    Units().OnBuyClick(FirstRow(UnitShopItemState::BuyForGold));
    EXPECT_EQ(DollCount(), 1);
}

TEST_F(UnitShopTest, AFullRoomRefusesEveryPurchaseBeforeTheWalletIsTouched) {
    OpenShop(engine::LargeNumber(1.0, 10), 100);
    FillRoom(Room().StartLevel());
    const int dolls = DollCount();
    const engine::LargeNumber gold = Wallet().Gold();
    for (const int row : {FirstRow(UnitShopItemState::BuyForGold), FirstRow(UnitShopItemState::BuyForCrystal)}) {
        ASSERT_GE(row, 0);
        // Each click gets a frame of its own, so the second row is refused for lack of space and
        // not for being a repeat within the frame.
        session->Frame();
        Units().OnBuyClick(row);
        EXPECT_TRUE(IsOpen(NoPlaceOnFieldPopup::ClassName));
        // Closing the notice makes the check in the next round see a newly opened one.
        NoPlace().OnClose();
    }
    EXPECT_EQ(DollCount(), dolls);
    EXPECT_EQ(Wallet().Gold(), gold);
    EXPECT_EQ(Wallet().Crystal(), 100);
    // The wallet could pay for both rows, so the missing space is the sole reason for the refusal.
    EXPECT_FALSE(IsOpen(NotEnoughResourcesPopup::ClassName));
}

TEST_F(UnitShopTest, AShortWalletShowsTheNoticeOfThatResourceAndBuysNothing) {
    OpenShop(engine::LargeNumber(0), 0);
    Units().OnBuyClick(FirstRow(UnitShopItemState::BuyForGold));
    EXPECT_TRUE(IsOpen(NotEnoughResourcesPopup::ClassName));
    EXPECT_EQ(NotEnough().ResourceType(), EResourceType::Gold);
    // The first notice has to go before the next click, or the type read below could still belong
    // to it.
    NotEnough().OnClose();
    session->Frame();
    Units().OnBuyClick(FirstRow(UnitShopItemState::BuyForCrystal));
    EXPECT_EQ(NotEnough().ResourceType(), EResourceType::Crystal);
    EXPECT_EQ(DollCount(), 0);
}

TEST_F(UnitShopTest, ACrystalPurchaseSpendsCrystalsAndLeavesTheGoldPrice) {
    // With no gold at all, the purchase can only be paid in crystals.
    OpenShop(engine::LargeNumber(0), 100);
    const int row = FirstRow(UnitShopItemState::BuyForCrystal);
    ASSERT_GE(row, 0);
    // Copied by value, because the prices from before the purchase are needed after the rows have
    // been refreshed.
    const UnitShopItemParams params = Units().Items()[static_cast<std::size_t>(row)].Params();
    Units().OnBuyClick(row);
    EXPECT_EQ(Wallet().Crystal(), 100 - params.crystalPrice);
    EXPECT_EQ(DollCount(), 1);
    // The gold price grows with the purchases made for gold, and a crystal purchase is not one of
    // them.
    EXPECT_EQ(GoldPrice(row), params.goldPrice);
}

TEST_F(UnitShopTest, AHiddenRowSellsNothing) {
    // Both balances are far above what a row could cost, so the refusals below come from the row
    // and not from the wallet.
    OpenShop(engine::LargeNumber(1.0, 30), 10000);
    const int row = FirstRow(UnitShopItemState::Unknown);
    ASSERT_GE(row, 0);
    Units().OnBuyClick(row);
    // Indices past the end and below zero are ignored like a hidden row.
    Units().OnBuyClick(999);
    Units().OnBuyClick(-1);
    EXPECT_EQ(DollCount(), 0);
    EXPECT_EQ(Wallet().Crystal(), 10000);
}

}  // namespace
}  // namespace game::testing
