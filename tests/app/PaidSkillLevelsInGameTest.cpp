#include "data/tables/enums/EMetaSkillType.h"
#include "gods/GridCellService.h"
#include "gods/IGodGrid.h"
#include "gods/MetaGameService.h"
#include "gods/ui/MetaGameWindow.h"
#include "gods/ui/SkillController.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

// The shipped game on the field of a fresh save, with the first goddess's
// window a tap away and crystals to pay with.
class PaidSkillLevelsInGameTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_NE(game.frontEnd, nullptr) << "the headless front end opens";
        ASSERT_TRUE(game.ReachField());
        gods = game.Find<MetaGameService>();
        window = game.Find<MetaGameWindow>();
        ASSERT_TRUE(gods != nullptr && window != nullptr && game.wallet != nullptr);
        game.wallet->TryAddCrystal(500);
    }
    void Command(const std::string& line) {
        ASSERT_EQ(game.Console().Execute(line), DebugCommandOutcome::Ran) << line;
        game.Frames(6);
    }
    // Every cell of the room the gods bless in is blessed by the first goddess.
    void BlessEveryCell() {
        auto& grid = game.Scene().Container().Resolve<IGodGrid>();
        auto* cells = game.Find<GridCellService>();
        ASSERT_NE(cells, nullptr);
        for (const Int2& cell : grid.CellCoordinates()) {
            cells->UpgradeCell(gods->CurrentCharacterId(), cell, EMetaSkillType::Influence, 1);
        }
        ASSERT_FALSE(gods->CanBlessNewCell());
    }
    // The shown row of the goddess's Influence in her window.
    const engine::Object* InfluenceRow() {
        const auto rows = window->GetConnectionContentController().GetSkillList();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i]->View().Type == EMetaSkillType::Influence) {
                return game.Shown<engine::ui::RectTransform>("Row" + std::to_string(i), window);
            }
        }
        return nullptr;
    }
    int Influence() const { return gods->GetCurrentSkillLevel(EMetaSkillType::Influence, true); }

    engine::io::testing::TempFolder folder{"poppet-paid-skills"};
    ShippedGame game{folder.Path(),
                     std::make_shared<engine::ManualClock>(engine::ManualClock::DefaultUtcTicks, 0, 0.0)};
    MetaGameService* gods = nullptr;
    MetaGameWindow* window = nullptr;
};

// How a level is bought for crystals: the points to give and the Influence
// levels to raise with them first, the row's button, then the popup the tap
// may open and its button that pays.
struct PaidLevel {
    int points = 0;
    int raised = 0;
    const char* button = "";
    const char* confirmWindow = "";
    const char* confirmButton = "";
};

// With every cell blessed, the level is not charged: the player is told
// that no cell is left, and nothing changes.
void ExpectNothingCharged(PaidSkillLevelsInGameTest& t, const PaidLevel& c) {
    ShippedGame& game = t.game;
    t.Command("character.setSkillPoints 1 " + std::to_string(c.points));
    for (int i = 0; i < c.raised; ++i) t.Command("character.upgradeSkill 1 Influence");
    t.Command("character.setSkillPoints 1 0");
    ASSERT_EQ(t.Influence(), c.raised);
    ASSERT_NO_FATAL_FAILURE(t.BlessEveryCell());
    t.window->ShowWindow();
    game.Frames(30);
    const int crystals = game.wallet->Crystal();

    const engine::Object* row = t.InfluenceRow();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(game.TapShown(c.button, row)) << c.button;
    game.Frames(10);
    // Before the game asked for a free cell, the popup opened and took the crystals.
    if (game.Windows().WindowIsOpen(c.confirmWindow)) {
        game.TapShown(c.confirmButton, game.Shown<engine::Object>(c.confirmWindow));
        game.Frames(10);
    }
    EXPECT_EQ(game.wallet->Crystal(), crystals) << "no crystal is taken for a level that raises nothing";
    EXPECT_EQ(t.Influence(), c.raised);
    EXPECT_FALSE(game.Windows().WindowIsOpen(c.confirmWindow));
    ASSERT_TRUE(game.Windows().WindowIsOpen("NoCellForBlessingPopup")) << "the player is told why";
    ASSERT_TRUE(game.TapShown("Close", game.Shown<engine::Object>("NoCellForBlessingPopup")));
    game.Frames(30);
    EXPECT_FALSE(game.Windows().WindowIsOpen("NoCellForBlessingPopup"));
    EXPECT_TRUE(game.Windows().WindowIsOpen("MetaGameWindow")) << "the goddess's window stays";
}

// The buy-skill popup sells a level for 11 crystals when the points do not reach.
TEST_F(PaidSkillLevelsInGameTest, TheBuySkillPopupTakesNothingWhenNoCellIsLeft) {
    ExpectNothingCharged(*this, {0, 0, "Upgrade", "BuyMetaSkillPopup", "Buy"});
}

// The extra level, once the ordinary levels are bought, costs 30 crystals.
TEST_F(PaidSkillLevelsInGameTest, TheExtraLevelTakesNothingWhenNoCellIsLeft) {
    ExpectNothingCharged(*this, {20, 4, "ExtraLevel", "ResourcePurchasePopup", "Main"});
}

}  // namespace
}  // namespace game::testing
