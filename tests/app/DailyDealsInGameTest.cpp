#include "activities/dailydeals/DailyDealsService.h"
#include "activities/dailydeals/DailyDealsShop.h"
#include "activities/dailydeals/ui/DailyDealsShopView.h"
#include "economy/shop/ShopPopup.h"
#include "economy/wallet/WalletService.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/time/Clock.h"
#include "engine/time/Ticks.h"
#include "engine/ui/RectTransform.h"
#include "loot/LootInventory.h"
#include "loot/LootService.h"
#include "shell/save/SaveDataService.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
constexpr double kStep = 1.0 / 60.0;

// The shipped game, reached once the deals are drawn; the clock is the
// test's and outlives a run.
class DealsGame : public game::testing::ShippedGame {
public:
    DealsGame(const fs::path& dataFolder, std::shared_ptr<engine::ManualClock> clock)
        : ShippedGame(dataFolder, std::move(clock), 5) {}

    // Runs until the field is built, past the tutorials, and the deals are drawn.
    bool Reach() {
        if (!ReachField(900)) return false;
        for (int frame = 0; frame < 900; ++frame) {
            auto* deals = engine.FindObjectOfType<game::DailyDealsService>();
            if (deals != nullptr && deals->Initialized()) return true;
            Frame();
        }
        return false;
    }
    template <class T>
    T& Find() {
        T* found = engine.FindObjectOfType<T>();
        if (found == nullptr) throw std::runtime_error("missing object");
        return *found;
    }
    // A finger's tap at a point of the canvas, then a second frame.
    void Click(engine::Vec2 point) {
        Tap(point);
        Frame();
    }
};

// The first element of the name under an object, depth first.
engine::ui::RectTransform* FindNamed(engine::Object& parent, const std::string& name) {
    for (const auto& child : parent.Children()) {
        if (child->Name() == name) {
            if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(child.get())) return rect;
        }
        if (auto* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

engine::Vec2 Centre(const engine::ui::RectTransform& element) {
    const auto rect = element.Rect();
    return {rect.x + rect.w / 2, rect.y + rect.h / 2};
}

// The bottom bar's shop button, where the player finds it.
constexpr engine::Vec2 kShopButton{964, 1810};

// A deal bought with crystals from the shop's panel, tapped by its place on
// the screen twice in a row, is paid and granted once and shows sold out;
// a start an hour later keeps it so, and a start on the next day, after the
// reset period, draws the deals again.
TEST(DailyDealsInGameTest, ADealBoughtFromThePanelIsGrantedOnceAndTheNextDayRedraws) {
    engine::io::testing::TempFolder folder("poppet-daily-deals");
    auto clock = std::make_shared<engine::ManualClock>(engine::ManualClock::DefaultUtcTicks, 0, 0.0);
    std::string lootId;
    std::int64_t firstReset = 0;
    std::int32_t crystalsAfter = 0;
    {
        DealsGame game(folder.Path(), clock);
        ASSERT_TRUE(game.frontEnd) << "the headless front end";
        ASSERT_TRUE(game.Reach());
        auto& deals = game.Find<game::DailyDealsService>();
        auto& wallet = game.Find<game::WalletService>();
        auto& shop = game.Find<game::ShopPopup>();
        wallet.TryAddCrystal(100);
        firstReset = deals.GetData().lastResetTimestamp;

        game.Click(kShopButton);
        game.Frames(20);
        ASSERT_TRUE(shop.IsOpen());
        engine::ui::RectTransform* goodsTab = FindNamed(shop, "Tab2");
        ASSERT_NE(goodsTab, nullptr);
        game.Click(Centre(*goodsTab));
        game.Frames(10);
        ASSERT_EQ(shop.CurrentTab(), game::EShopTab::GoodsShop);

        // Slot 1 holds loot for crystals (its two deals both do).
        const game::DailyDealData* deal = deals.TryGetDeal(1);
        ASSERT_NE(deal, nullptr);
        ASSERT_EQ(deal->dealPriceType, game::EDailyDealPriceType::Crystal);
        ASSERT_EQ(deal->maxDealsCount, 1);
        lootId = deal->dealGameResource.id;
        const std::int32_t price = deal->crystalPrice;
        ASSERT_GT(price, 0);
        auto& loot = game.Find<game::LootService>();
        const std::uint32_t held = loot.Inventory().GetLootNum(lootId);
        const std::int32_t crystals = wallet.Crystal();

        auto& view = game.Find<game::DailyDealsShopView>();
        engine::ui::RectTransform* cell = FindNamed(view, "Deal1");
        ASSERT_NE(cell, nullptr);
        engine::ui::RectTransform* buy = FindNamed(*cell, "Buy");
        ASSERT_NE(buy, nullptr);
        ASSERT_TRUE(buy->ActiveInHierarchy());
        const engine::Vec2 at = Centre(*buy);
        game.Click(at);
        game.Click(at);
        game.Frames(10);

        EXPECT_EQ(wallet.Crystal(), crystals - price) << "paid once";
        EXPECT_EQ(loot.Inventory().GetLootNum(lootId), held + 1) << "granted once";
        EXPECT_EQ(deals.TryGetDeal(1)->dealsCount, 1);
        EXPECT_FALSE(buy->ActiveInHierarchy()) << "a sold-out cell shows no price button";
        engine::ui::RectTransform* soldOut = FindNamed(*cell, "SoldOut");
        ASSERT_NE(soldOut, nullptr);
        EXPECT_TRUE(soldOut->ActiveInHierarchy());
        crystalsAfter = wallet.Crystal();
        game.Quit();
    }
    clock->Advance(3600.0);
    {
        DealsGame game(folder.Path(), clock);
        ASSERT_TRUE(game.Reach());
        auto& deals = game.Find<game::DailyDealsService>();
        EXPECT_EQ(deals.GetData().lastResetTimestamp, firstReset);
        ASSERT_NE(deals.TryGetDeal(1), nullptr);
        EXPECT_EQ(deals.TryGetDeal(1)->dealsCount, 1) << "still sold out";
        EXPECT_EQ(game.Find<game::WalletService>().Crystal(), crystalsAfter);
        EXPECT_NEAR(deals.ResetSecondsLeft(), 23 * 3600.0f, 120.0f);
        game.Quit();
    }
    clock->Advance(24 * 3600.0);
    {
        DealsGame game(folder.Path(), clock);
        ASSERT_TRUE(game.Reach());
        auto& deals = game.Find<game::DailyDealsService>();
        EXPECT_GT(deals.GetData().lastResetTimestamp, firstReset + engine::TicksPerDay);
        for (int slot = 0; slot < 6; ++slot) {
            ASSERT_NE(deals.TryGetDeal(slot), nullptr) << slot;
            EXPECT_EQ(deals.TryGetDeal(slot)->dealsCount, 0) << slot;
        }
        EXPECT_NEAR(deals.ResetSecondsLeft(), 24 * 3600.0f, 120.0f);
    }
}

}  // namespace
