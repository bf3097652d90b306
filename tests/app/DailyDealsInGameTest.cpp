#include "activities/dailydeals/DailyDealsService.h"
#include "activities/dailydeals/DailyDealsShop.h"
#include "activities/dailydeals/ui/DailyDealsShopView.h"
#include "app/CommandLine.h"
#include "app/FrontEnd.h"
#include "app/GameScenes.h"
#include "app/PlatformBindings.h"
#include "app/PlayerInput.h"
#include "app/StartupWiring.h"
#include "data/assets/AssetsPath.h"
#include "data/remote/RemoteValueErrors.h"
#include "economy/shop/ShopPopup.h"
#include "economy/wallet/WalletService.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/DataFolder.h"
#include "engine/time/Clock.h"
#include "engine/time/Ticks.h"
#include "engine/ui/RectTransform.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "loot/LootInventory.h"
#include "loot/LootService.h"
#include "shell/save/SaveDataService.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
constexpr double kStep = 1.0 / 60.0;

// The shipped game with the headless front end (art, canvases) and the
// player's window input; the clock is the test's and outlives a run.
class DealsGame {
public:
    DealsGame(const fs::path& dataFolder, std::shared_ptr<engine::ManualClock> clock) : clock_(std::move(clock)) {
        game::ForgetRemoteValueErrors();
        game::SetAssetsPath(fs::path(POPPET_SOURCE_DIR) / "assets");
        options.headless = true;
        options.dataDir = dataFolder.string();
        options.seed = 5;
        app::BindPlatform(engine, options, clock_);
        app::FrontEndOptions front;
        front.headless = true;
        std::string error;
        frontEnd = app::FrontEnd::Create(engine, front, error);
        app::StartupServices& startup = app::WireStartup(engine, options);
        if (frontEnd) input = std::make_unique<app::PlayerInput>(startup.input, *clock_);
        app::RegisterGameScenes(engine);
        engine.Scenes().LoadScene(app::kInitialSceneIndex);
    }
    ~DealsGame() {
        game::ForgetRemoteValueErrors();
        game::SetAssetsPath({});
        engine::io::SetPersistentDataPath({});
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock_->Advance(kStep);
            engine.Step(kStep);
        }
    }
    // Runs until the field is built and the deals are drawn.
    bool Reach() {
        for (int frame = 0; frame < 900; ++frame) {
            Frames(1);
            auto* deals = engine.FindObjectOfType<game::DailyDealsService>();
            auto* root = engine.FindObjectOfType<game::RootController>();
            if (deals != nullptr && deals->Initialized() && root != nullptr && root->GetWorldController() != nullptr) {
                Frames(60);
                return true;
            }
        }
        return false;
    }
    template <class T>
    T& Find() {
        T* found = engine.FindObjectOfType<T>();
        if (found == nullptr) throw std::runtime_error("missing object");
        return *found;
    }
    // A left click of the window at a point of its canvas, as a finger's tap.
    void Click(engine::Vec2 point) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<int>(point.x);
            event.button.y = static_cast<int>(point.y);
            input->Handle(event);
        }
        Frames(2);
    }
    void Quit() { Find<game::SaveDataService>().OnApplicationQuit(); }

    app::CommandLine options;
    engine::Engine engine;
    std::unique_ptr<app::FrontEnd> frontEnd;
    std::unique_ptr<app::PlayerInput> input;

private:
    std::shared_ptr<engine::ManualClock> clock_;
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
