#include "economy/level/PlayerLevelService.h"
#include "economy/level/ui/LevelUpWindow.h"
#include "field/hud/LevelStatusPanel.h"
#include "shell/debug/DebugLogManager.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

// A level-up accepted with the window's button: the bottom bar's badge reads
// the level the window announced, and its experience text counts towards
// the next level at once.
TEST(LevelBadgeInGameTest, AnAcceptedLevelUpShowsTheAnnouncedLevelAndTheNewExperience) {
    engine::io::testing::TempFolder folder("poppet-level-badge");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    game.CloseWindows();
    auto* badge = game.Find<LevelStatusPanel>();
    ASSERT_NE(badge, nullptr);

    ASSERT_EQ(game.Console().Execute("level.up"), DebugCommandOutcome::Ran);
    game.Frames(30);
    auto* window = game.Find<LevelUpWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsOpen());
    const std::string announced = window->LevelText();
    const std::string experienceBefore = badge->experienceText.Get()->GetText();

    // The first level-up's message is read first.
    game.DismissDialogue();
    ASSERT_TRUE(game.TapControl("Accept")) << "the window's accept button is shown";
    game.Frames(30);
    ASSERT_FALSE(window->IsOpen());
    EXPECT_EQ(badge->levelText.Get()->GetText(), announced);
    auto* level = game.Find<PlayerLevelService>();
    const std::string expected =
        level->Data().experience.ToNaturalString() + "/" + level->ExperienceForNextLevel().ToNaturalString();
    EXPECT_EQ(badge->experienceText.Get()->GetText(), expected);
    EXPECT_NE(badge->experienceText.Get()->GetText(), experienceBefore);
}

}  // namespace
}  // namespace game::testing
