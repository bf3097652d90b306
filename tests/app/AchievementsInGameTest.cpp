#include <gtest/gtest.h>

#include "activities/achievements/AchievementsWindow.h"
#include "economy/gameevents/GameEventService.h"
#include "economy/wallet/WalletService.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "field/units/EBoxType.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

// The reward button of a row, where a player sees it: at the right of the
// row, rows one under another from the top of the tall panel.
engine::Vec2 RewardButtonOf(int row) { return {860.0f, 486.0f + static_cast<float>(row) * 228.0f}; }

std::string TextOf(ShippedGame& game, const std::string& path) {
    const auto* text = dynamic_cast<const engine::ui::Text*>(game.FindControl(path));
    return text != nullptr ? text->GetText() : "<no " + path + ">";
}

// Nothing in the game opens the achievements window: the console does. Its
// rows come from the shipped table and the game's counters, made at the
// start and counting from then on: three dolls created show as 3 of 50. A
// reward button works only at its target, closes the window and grants
// nothing.
TEST(AchievementsInGameTest, TheConsoleOpensTheRowsOfTheTableWithTheCountersProgress) {
    engine::io::testing::TempFolder folder("poppet-achievements-in-game");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    game.CloseWindows();
    auto* window = game.Find<AchievementsWindow>();
    auto* events = game.Find<GameEventService>();
    ASSERT_TRUE(window != nullptr && events != nullptr);
    for (const char* id : {"MergeUnitCount_1", "UnboxUnitCount_1", "CreateUnitCount_1", "CreateUnitLevelCount_1",
                           "OpenUnitCount_1", "MergeUnitLevelCount_1"}) {
        EXPECT_NE(events->GetGameEvent(id), nullptr) << id << " counts from the start";
    }
    const int before = events->GetGameEvent("CreateUnitCount_1")->Value();
    for (int i = 0; i < 3; ++i) game.World().SpawnUnit(0, EBoxType::Common);
    game.Frames(5);
    game.CloseWindows();
    // The new-doll counter at its target, as five discovered dolls leave it.
    events->GetGameEvent("OpenUnitCount_1")->Finish();

    EXPECT_EQ(game.Console().Execute("achievements.open"), DebugCommandOutcome::Ran);
    game.Frames(20);
    ASSERT_TRUE(window->IsOpen());
    ASSERT_EQ(window->Rows().size(), 6u) << "one row per kind of the table";
    EXPECT_EQ(TextOf(game, "Row2/Progress"), std::to_string(before + 3) + "/50");
    EXPECT_EQ(TextOf(game, "Row4/Progress"), "5/5");
    EXPECT_EQ(TextOf(game, "Row0/Amount"), "5");
    EXPECT_EQ(TextOf(game, "Row0/Caption"), "Claim");
    for (int tier = 1; tier <= 3; ++tier) {
        EXPECT_NE(game.FindControl("Row0/Tier" + std::to_string(tier)), nullptr) << "three tiers";
    }

    const std::int32_t crystals = game.wallet->Crystal();
    game.Tap(RewardButtonOf(0));
    game.Frames(5);
    EXPECT_TRUE(window->IsOpen()) << "a reward short of its target cannot be taken";
    engine::log::Capture capture;
    game.Tap(RewardButtonOf(4));
    game.Frames(20);
    EXPECT_FALSE(window->IsOpen()) << "taking a reward closes the window";
    EXPECT_TRUE(capture.Contains(engine::log::Level::Info, "\"OpenUnitCount_1\" is reached"));
    EXPECT_EQ(game.wallet->Crystal(), crystals) << "achievements grant nothing yet";

    // Opened again, and closed with its close button.
    EXPECT_EQ(game.Console().Execute("achievements.open"), DebugCommandOutcome::Ran);
    game.Frames(20);
    ASSERT_TRUE(game.TapControl("AchievementsWindowView/Close"));
    game.Frames(20);
    EXPECT_FALSE(window->IsOpen());
}

}  // namespace
}  // namespace game::testing
