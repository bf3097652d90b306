/*
 * Tests the shop window itself: its tabs, its freeze flags, how it closes other windows and its
 * weekly gift. The fixture opens a game and counts two signals, the one that tells the bar that
 * the shop has closed and the one sent when all windows are closed. Tests then press the shop's
 * buttons and compare tab state, visible content and those counts.
 */
#include "tests/economy/shop/ShopTestSupport.h"

#include "engine/signal/ConnectionGroup.h"

namespace game::testing {
namespace {

class ShopWindowTest : public ShopTest {
protected:
    void SetUp() override {
        // The session must exist before its signals can be subscribed to.
        Open();
        connections += session->signals->Subscribe<DownBarClosedSignal>(
            std::function<void(const DownBarClosedSignal&)>([this](const DownBarClosedSignal&) { ++barClosed; }));
        connections += session->signals->Subscribe<AllClosedSignal>(
            std::function<void(const AllClosedSignal&)>([this](const AllClosedSignal&) { ++allClosed; }));
    }
    void TearDown() override {
        // The handlers write to this fixture's counters, so they are cut off before the base class
        // takes the session down.
        connections.DisconnectAll();
        ShopTest::TearDown();
    }
    // Which tab buttons are selected: doll shop, in-app, goods.
    std::vector<bool> Selected() const {
        return {Shop().UnitShopTab().IsSelected(), Shop().InAppTab().IsSelected(), Shop().GoodsTab().IsSelected()};
    }

    engine::ConnectionGroup connections;
    int barClosed = 0;
    int allClosed = 0;
};

// The flags follow the button order of Selected. The doll shop is a window of its own, while the
// other two tabs are content inside the shop.
struct TabCase {
    EShopTab tab;
    std::vector<bool> selected;
    bool unitShopOpen;
    bool inAppShown;
    bool goodsShown;
};

TEST_F(ShopWindowTest, EachTabSelectsItsButtonAndShowsOnlyItsContent) {
    const TabCase cases[] = {
        {EShopTab::UnitShop, {true, false, false}, true, false, false},
        {EShopTab::InAppShop, {false, true, false}, false, true, false},
        {EShopTab::GoodsShop, {false, false, true}, false, false, true},
        {EShopTab::None, {false, false, false}, false, false, false},
    };
    // The shop stays open between cases, so each one also checks that the content of the tab
    // before it has gone.
    for (const TabCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tab));
        Shop().Show(c.tab);
        EXPECT_TRUE(Shop().IsOpen());
        EXPECT_EQ(Shop().CurrentTab(), c.tab);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(IsOpen(UnitShop::ClassName), c.unitShopOpen);
        EXPECT_EQ(Shop().InAppContentShown(), c.inAppShown);
        EXPECT_EQ(Shop().GoodsContentShown(), c.goodsShown);
    }
    EXPECT_EQ(Shop().InAppTab().TabText(), "<sprite name=shop_tab_gems>");
}

TEST_F(ShopWindowTest, OpeningClosesEveryOtherWindowAndRaisesOnShowedOnce) {
    NoPlace().Show();
    ASSERT_TRUE(IsOpen(NoPlaceOnFieldPopup::ClassName));
    int showed = 0;
    auto connection = Shop().OnShowed.Subscribe([&showed] { ++showed; });
    // No frames are run before the checks: for the shop, this call opens at once and leaves
    // nothing waiting in the queue.
    Shop().EnqueueShow(EShopTab::InAppShop);
    EXPECT_FALSE(IsOpen(NoPlaceOnFieldPopup::ClassName));
    EXPECT_TRUE(Shop().IsOpen());
    EXPECT_EQ(Shop().CurrentTab(), EShopTab::InAppShop);
    EXPECT_EQ(showed, 1);
    EXPECT_EQ(allClosed, 1);
    EXPECT_EQ(session->windows->PendingReleaseCount(ShopPopup::ClassName), 0u);
}

TEST_F(ShopWindowTest, TabButtonsIgnoreTheCurrentTabAndFrozenTabs) {
    Shop().Show();
    int rebuilt = 0;
    auto connection = Units().ItemsChanged.Subscribe([&rebuilt] { ++rebuilt; });
    // Show without an argument starts on the doll tab, so this button asks for the current tab and
    // must not rebuild the rows.
    Shop().ShopTabButton();
    EXPECT_EQ(rebuilt, 0);
    Shop().GoodsTabButton();
    EXPECT_EQ(Shop().CurrentTab(), EShopTab::GoodsShop);
    // The freeze holds back the tab buttons and EnqueueShow, but a direct Show still changes the
    // tab.
    Shop().IsTabFreeze = true;
    Shop().InAppTabButton();
    Shop().EnqueueShow(EShopTab::InAppShop);
    EXPECT_EQ(Shop().CurrentTab(), EShopTab::GoodsShop);
    Shop().Show(EShopTab::InAppShop);
    EXPECT_EQ(Shop().CurrentTab(), EShopTab::InAppShop);
}

TEST_F(ShopWindowTest, TheCloseButtonClosesBothWindowsAndTellsTheBarOnlyWhenOpen) {
    // The shop is not open yet, so the click must not send the bar a signal.
    Shop().CloseClick();
    EXPECT_EQ(barClosed, 0);
    Shop().Show();
    Shop().IsCloseFreeze = true;
    Shop().CloseClick();
    EXPECT_TRUE(Shop().IsOpen());
    Shop().IsCloseFreeze = false;
    Shop().CloseClick();
    EXPECT_FALSE(Shop().IsOpen());
    EXPECT_FALSE(IsOpen(UnitShop::ClassName));
    // Three clicks give one signal: the first met a closed shop, and the second was held back by
    // the freeze.
    EXPECT_EQ(barClosed, 1);
    EXPECT_FALSE(session->windows->IsAnyWindowOpened());
}

TEST_F(ShopWindowTest, TheGiftButtonShowsWhileTheGiftIsDueAndGrantsItOnce) {
    Shop().Show();
    // The clock moves while the shop is open, so the button has to follow the time without a new
    // Show.
    clock.Advance(7 * 24 * 3600.0);
    ASSERT_TRUE(Shop().GiftButtonShown());
    Shop().TakeGift();
    Shop().TakeGift();
    int gifts = 0;
    // The gift arrives as a boxed doll in the room, so counting gift boxes shows that the second
    // call added none.
    for (const UnitController* unit : Room().UnitsOnFiled()) gifts += unit->GetBoxType() == EBoxType::Gift ? 1 : 0;
    EXPECT_EQ(gifts, 1);
    EXPECT_FALSE(Shop().GiftButtonShown());
}

}  // namespace
}  // namespace game::testing
