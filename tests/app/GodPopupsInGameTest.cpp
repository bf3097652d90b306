#include "engine/log/Log.h"
#include "field/grid/CellController.h"
#include "field/grid/GridController.h"
#include "field/input/MoveManager.h"
#include "foundation/gestures/GestureInputs.h"
#include "gods/MetaGameService.h"
#include "gods/altar/RitualAltarService.h"
#include "gods/altar/ui/RitualAltarBar.h"
#include "gods/altar/ui/RitualAltarPopup.h"
#include "gods/altar/ui/RitualFinishPopup.h"
#include "gods/ui/CharacterCardsWindow.h"
#include "gods/ui/InfluenceLostPopup.h"
#include "gods/ui/MetaGameWindow.h"
#include "gods/ui/NewGodnessPopup.h"
#include "gods/ui/ResetTheProgressOfGod.h"
#include "gods/ui/YouWillLoseSomeOfYourDollsMessagePopup.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/AltarTaps.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

// The shipped game on the field of a fresh save, with the gods and the
// window manager at hand and the console to type into.
class GodPopupsInGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.ReachField());
        gods = game.Find<MetaGameService>();
        windows = game.Find<WindowManager>();
        ASSERT_TRUE(gods != nullptr && windows != nullptr);
    }
    void Command(const std::string& line) {
        ASSERT_EQ(game.Console().Execute(line), DebugCommandOutcome::Ran) << line;
        game.Frames(6);
    }

    engine::io::testing::TempFolder folder{"poppet-god-popups"};
    ShippedGame game{folder.Path(), ShippedGameClock()};
    MetaGameService* gods = nullptr;
    WindowManager* windows = nullptr;
};

// One ritual of the regular order, tapped on the altar's own strip and popup, paid
// with crystals for whatever is missing, waited for and collected; the
// finish popup is tapped through, which opens the god book.
void PlayRegularRitual(ShippedGame& game) {
    auto* altar = game.Find<RitualAltarService>();
    auto* bar = game.Find<RitualAltarBar>();
    auto* popup = game.Find<RitualAltarPopup>();
    auto* finish = game.Find<RitualFinishPopup>();
    ASSERT_TRUE(altar != nullptr && bar != nullptr && popup != nullptr && finish != nullptr);
    ASSERT_EQ(altar->RegularOrder()->State(), EAltarOrderState::Waiting);
    ASSERT_NO_FATAL_FAILURE(altar_taps::OpenAltar(game));
    ASSERT_NO_FATAL_FAILURE(altar_taps::BuyMissing(game, *popup, false));
    ASSERT_NO_FATAL_FAILURE(altar_taps::StartRitual(game, false));
    ASSERT_EQ(altar->RegularOrder()->State(), EAltarOrderState::Running);
    ASSERT_NO_FATAL_FAILURE(altar_taps::LeaveAltar(game));
    const int wait = altar->RegularOrder()->GetTimeDurationSec();
    for (int s = 0; s <= wait; s += 10) game.Frame(10.0);
    ASSERT_NO_FATAL_FAILURE(altar_taps::CollectFromStrip(game));
    ASSERT_NO_FATAL_FAILURE(altar_taps::TapThroughFinish(game, *finish));
}

// The shipped game through app/'s wiring: with the remote switch for the god
// reset on, a goddess whose Favor was raised shows the reset row below her
// skills, and its button warns that dolls will be lost before any ad:
// closing the warning cancels, Continue leads to the ad and the reset.
TEST_F(GodPopupsInGameTest, TheResetRowWarnsBeforeTakingFavorAway) {
    auto* window = game.Find<MetaGameWindow>();
    ASSERT_NE(window, nullptr);
    // The console's remote values count once the game reads its own data.
    Command("rc.ignore true");
    Command("rc.set reset_god_skills 1");
    Command("character.open 1");
    Command("character.setSkillPoints 1 10");
    Command("character.upgradeSkill 1 Favor");
    ASSERT_EQ(gods->GetCharacterSkillLevel(gods->CurrentCharacterId(), EMetaSkillType::Favor, false), 1);

    auto* book = game.Find<CharacterCardsWindow>();
    ASSERT_NE(book, nullptr);
    book->Show(0);
    game.Frames(2);
    book->Tab().Cards()[0].card.OnButtonClicked();
    game.Frames(2);
    ASSERT_TRUE(windows->WindowIsOpen("MetaGameWindow"));
    ResetTheProgressOfGod* row = window->GetConnectionContentController().ResetRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row, game.Find<ResetTheProgressOfGod>()) << "the window shows the game's one reset row";
    // The row shows once the rewarded ad has loaded, with the window open.
    game.Frames(180);
    ASSERT_EQ(row->State(), EButtonAdsState::CanShowAds);
    ASSERT_TRUE(row->View().rowVisible);
    ASSERT_TRUE(row->NeedsWarning());
    const auto favor = [&] {
        return gods->GetCharacterSkillLevel(gods->CurrentCharacterId(), EMetaSkillType::Favor, false);
    };
    auto* warning = game.Find<YouWillLoseSomeOfYourDollsMessagePopup>();
    ASSERT_NE(warning, nullptr);
    row->OnButtonClick();
    game.Frames(2);
    EXPECT_TRUE(windows->WindowIsOpen("YouWillLoseSomeOfYourDollsMessagePopup"));
    EXPECT_EQ(favor(), 1) << "nothing is reset before the player goes on";
    warning->OnClose();
    game.Frames(120);
    EXPECT_FALSE(windows->WindowIsOpen("YouWillLoseSomeOfYourDollsMessagePopup"));
    EXPECT_EQ(favor(), 1) << "closing the warning cancels";

    const int points = gods->CurrentCharacter()->skillPoints;
    row->OnButtonClick();
    game.Frames(2);
    ASSERT_TRUE(windows->WindowIsOpen("YouWillLoseSomeOfYourDollsMessagePopup"));
    warning->OnContinueButton();
    for (int frame = 0; frame < 1200 && favor() != 0; ++frame) game.Frame();
    EXPECT_EQ(favor(), 0) << "the watched ad resets the goddess";
    EXPECT_GT(gods->CurrentCharacter()->skillPoints, points) << "the spent points came back";
    game.Frames(2);
    EXPECT_FALSE(windows->WindowIsOpen("YouWillLoseSomeOfYourDollsMessagePopup"));
    EXPECT_FALSE(row->View().rowVisible) << "nothing is left to reset";
}

// The shipped game through app/'s wiring: the first goddess one level below
// the top of her path, a real ritual from the altar raises her to the top,
// which makes the second goddess (at her first level) the one the altar
// raises; the god book's run over the first goddess's path ends with the
// new-goddess popup for the second.
TEST_F(GodPopupsInGameTest, ARitualThatCompletesAGoddessPresentsTheNextOne) {
    auto* popup = game.Find<NewGodnessPopup>();
    auto* altar = game.Find<RitualAltarService>();
    ASSERT_TRUE(popup != nullptr && altar != nullptr);
    const int top = gods->MaxCharacterLevel();
    ASSERT_GT(top, 1);
    Command("character.setLevel 1 " + std::to_string(top - 1));
    ASSERT_EQ(altar->IndexCurrentGodness(), 0);
    ASSERT_NO_FATAL_FAILURE(PlayRegularRitual(game));
    ASSERT_TRUE(windows->WindowIsOpen("CharacterCardsWindow"));
    EXPECT_EQ(gods->GetCharacterByIndex(0)->level, top);
    EXPECT_EQ(gods->GetCharacterByIndex(1)->level, 1);
    EXPECT_EQ(altar->IndexCurrentGodness(), 1);
    EXPECT_FALSE(windows->WindowIsOpen("NewGodnessPopup")) << "the popup waits for the run along the path";
    game.Frames(120);
    ASSERT_TRUE(windows->WindowIsOpen("NewGodnessPopup"));
    std::string second;
    ASSERT_TRUE(gods->TryGetCharacterIdByIndex(1, second));
    EXPECT_EQ(popup->SpawnedGodness(), second);
    EXPECT_FALSE(popup->GodnessName().empty());
}

// The shipped game through app/'s wiring: a goddess's blessed cells broken
// by the debug command open the gods' influence-lost popup when pressed,
// and its button leads to her window.
TEST_F(GodPopupsInGameTest, PressingALostCellOpensTheInfluenceLostPopup) {
    auto* popup = game.Find<InfluenceLostPopup>();
    ASSERT_NE(popup, nullptr);
    Command("unit.delete.all");
    Command("character.open 1");
    Command("character.setSkillPoints 1 10");
    Command("character.upgradeSkill 1 Influence");
    // Lines the command cannot take break nothing and say why.
    const struct {
        const char* line;
        const char* warning;
    } refused[] = {{"character.loseInfluence 99", "Character not found"},
                   {"character.loseInfluence two", "cannot read its parameter \"two\""},
                   {"character.loseInfluence 1 2", "takes 1 parameters, not 2"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.line);
        engine::log::Capture capture;
        Command(c.line);
        EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, c.warning));
        for (CellController* cell : game.CurrentRoom().GetGridController()->LiveCells()) {
            EXPECT_FALSE(cell->IsInfluenceLost());
        }
    }
    Command("character.loseInfluence 1");
    std::string first;
    ASSERT_TRUE(gods->TryGetCharacterIdByIndex(0, first));

    CellController* broken = nullptr;
    for (CellController* cell : game.CurrentRoom().GetGridController()->LiveCells()) {
        if (cell->IsInfluenceLost()) broken = cell;
    }
    ASSERT_NE(broken, nullptr) << "the first goddess blesses a cell once Influence is raised";
    SwipeInput press;
    press.InputId = 1;
    press.StartPosition = press.PreviousPosition = press.EndPosition =
        game.camera->WorldToScreenPoint(broken->Position()).XY();
    game.moves->OnPressed(press);
    game.Frames(2);
    ASSERT_TRUE(windows->WindowIsOpen("InfluenceLostPopup"));
    EXPECT_EQ(popup->IconCharacterId(), first);

    popup->OnRestoreButton();
    game.Frames(2);
    EXPECT_FALSE(windows->WindowIsOpen("InfluenceLostPopup"));
    EXPECT_TRUE(windows->WindowIsOpen("MetaGameWindow"));
}

}  // namespace
}  // namespace game::testing
