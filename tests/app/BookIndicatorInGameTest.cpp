/*
 * Checks in the running shipped game that the mark on the bottom bar's book button agrees with the
 * indication the gods service reports. The first game has its marks cleared and raised again
 * through console commands, then quits; a second game on the same folder and clock must show the
 * mark without any command.
 */
#include "field/hud/BottomBarController.h"
#include "gods/MetaGameService.h"
#include "shell/debug/DebugLogManager.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game::testing {
namespace {

// Needs the bottom bar in the scene, so it is called only after ReachField; a null mark counts as
// not shown.
bool BookMarkShown(ShippedGame& game) {
    const engine::Object* mark = game.Find<BottomBarController>()->bookIndicator.Get();
    return mark != nullptr && mark->ActiveInHierarchy();
}

// The book button's new-content mark follows the gods' marks: a god that
// opens, or gains levels, sets it; after a restart it shows again.
TEST(BookIndicatorInGameTest, AGodThatOpensOrGainsLevelsMarksTheBookButton) {
    engine::io::testing::TempFolder folder("poppet-book-mark");
    const auto clock = ShippedGameClock();
    {
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        game.CloseWindows();
        auto* gods = game.Find<MetaGameService>();
        ASSERT_NE(gods, nullptr);
        EXPECT_EQ(BookMarkShown(game), gods->IsMetaIndication()) << "the mark follows the gods at load";

        ASSERT_GT(gods->CharacterCount(), 1);
        // With more than one god, the last index differs from god 0, which the second command
        // levels.
        ASSERT_FALSE(gods->CharacterIsOpened(gods->CharacterCount() - 1)) << "the last god is closed in a new game";
        const std::string open = "character.open " + std::to_string(gods->CharacterCount() - 1);
        for (const std::string& line : {open, std::string("character.setLevel 0 3")}) {
            SCOPED_TRACE(line);
            // Clearing every god before each command keeps the first command's mark from
            // satisfying the second.
            for (int i = 0; i < gods->CharacterCount(); ++i) gods->SetCharacterIndication(i, false, true);
            game.Frames(2);
            ASSERT_FALSE(BookMarkShown(game));
            ASSERT_EQ(game.Console().Execute(line), DebugCommandOutcome::Ran);
            game.Frames(2);
            EXPECT_TRUE(gods->IsMetaIndication());
            EXPECT_TRUE(BookMarkShown(game)) << "the book button shows the new content";
        }
        // Nothing clears the marks after the last command, so the game quits with one still set.
        game.Quit();
    }
    ShippedGame game(folder.Path(), clock);
    ASSERT_TRUE(game.ReachField());
    EXPECT_TRUE(BookMarkShown(game)) << "a mark not seen yet shows again after a restart";
}

}  // namespace
}  // namespace game::testing
