#include "economy/boosters/BoosterInitParams.h"
#include "economy/boosters/BoosterService.h"
#include "economy/shop/ShopPopup.h"
#include "economy/shop/UnitShop.h"
#include "engine/ui/Text.h"
#include "field/progress/ProgressManager.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/SettingsService.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace game::testing {
namespace {

// The shipped game on the field of a fresh save, with the doll shop open
// and the player rich in gold and crystals.
class DollShopRowsInGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(game.frontEnd, nullptr) << "the headless front end opens";
        ASSERT_TRUE(game.ReachField());
        shop = game.Find<UnitShop>();
        ASSERT_NE(shop, nullptr);
        game.wallet->TryAddCrystal(100);
        game.wallet->TryAddGold(engine::LargeNumber(1e9));
    }
    void OpenShop() {
        game.Find<ShopPopup>()->Show(EShopTab::UnitShop);
        game.Frames(10);
        ASSERT_TRUE(game.Windows().WindowIsOpen("UnitShop"));
    }
    void Command(const std::string& line) {
        ASSERT_EQ(game.Console().Execute(line), DebugCommandOutcome::Ran) << line;
        game.Frames(6);
    }
    // The first row that sells for crystals.
    int FirstCrystalRow() const {
        for (std::size_t i = 0; i < shop->Items().size(); ++i) {
            if (shop->Items()[i].State() == UnitShopItemState::BuyForCrystal) return static_cast<int>(i);
        }
        return -1;
    }
    const engine::Object* Row(int index) {
        return game.Shown<engine::Object>("Row" + std::to_string(index), game.Shown<engine::Object>("Dolls"));
    }
    std::string Shown(int row, const char* text) {
        const engine::Object* button =
            std::string(text) == "Price" ? game.Shown<engine::Object>("Buy", Row(row)) : Row(row);
        const auto* label = game.Shown<engine::ui::Text>(text, button);
        return label != nullptr ? label->GetText() : std::string();
    }

    engine::io::testing::TempFolder folder{"poppet-doll-shop"};
    ShippedGame game{folder.Path(),
                     std::make_shared<engine::ManualClock>(engine::ManualClock::DefaultUtcTicks, 0, 0.0)};
    UnitShop* shop = nullptr;
};

// A Box booster that arrives while the shop is open raises the spawn level:
// the row that sold for crystals now sells for gold, on screen, and its Buy
// button takes gold and no crystal.
TEST_F(DollShopRowsInGameTest, ABoxBoosterRebuildsTheOpenShopSoADollIsBoughtAtItsNewPrice) {
    // The booster raises the spawn level up to the highest doll opened.
    Command("unit.spawnBox 1 None 8");
    game.Frames(60);
    if (game.Windows().WindowIsOpen("UnitUnlockPanel")) {
        ASSERT_TRUE(game.TapShown("Main", game.Shown<engine::Object>("UnitUnlockPanel")));
        game.Frames(60);
    }
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    const int row = FirstCrystalRow();
    ASSERT_GE(row, 0);
    const std::string crystalPrice = Shown(row, "Price");
    game.Find<BoosterService>()->AddBooster(BoosterInitParams(EBoosterType::Box, -1.0f, 1.0f));
    game.Frames(3);
    EXPECT_EQ(shop->Items()[static_cast<std::size_t>(row)].State(), UnitShopItemState::BuyForGold);
    EXPECT_NE(Shown(row, "Price"), crystalPrice) << "the open shop shows the new price";

    const int crystals = game.wallet->Crystal();
    const engine::LargeNumber gold = game.wallet->Gold();
    ASSERT_TRUE(game.TapShown("Buy", Row(row)));
    game.Frames(10);
    EXPECT_EQ(game.wallet->Crystal(), crystals) << "the doll is not bought in the currency it no longer costs";
    EXPECT_LT(game.wallet->Gold(), gold) << "it is bought for gold";
}

// The other things the rows are built from change them while the shop is
// open: a god's skill level (the price), the room on screen (its dolls),
// the language (the names).
TEST_F(DollShopRowsInGameTest, ASkillARoomOrALanguageChangesTheOpenShopsRows) {
    struct Case {
        const char* what;
        const char* text;
        std::function<void()> change;
    };
    auto* settings = game.Find<SettingsService>();
    ASSERT_NE(settings, nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    const Case cases[] = {
        {"the doll-sale skill", "Price",
         [&] {
             Command("character.setSkillPoints 1 10");
             Command("character.upgradeSkill 1 UnitSale");
         }},
        {"the language", "Name",
         [&] {
             SettingsData data = settings->GetData();
             data.language = data.language == "Ru" ? "En" : "Ru";
             settings->ChangeSettings(data, true);
             game.Frames(3);
         }},
        {"a room change", "Name",
         [&] {
             // The next room plays once the last doll of the first is
             // reached; the world then shows it.
             auto& progress = game.root->GetWorldController()->GetProgressManager();
             progress.OpenUnit(game.CurrentRoom().Chain()->nodes.back());
             game.Frames(3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = Shown(0, c.text);
        ASSERT_FALSE(before.empty());
        c.change();
        EXPECT_NE(Shown(0, c.text), before) << "the row follows at once";
    }
}

}  // namespace
}  // namespace game::testing
