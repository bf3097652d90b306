/*
 * Plays the merge tutorial in the shipped game through screen input: taps open two boxes, a drag
 * merges the dolls, and the tutorial's state machine is read after each action. A small helper
 * turns the tutorial's highlighted cells into dolls and their screen points, and checks that the
 * finger points there before it taps. One test goes from the first box to the launch of the next
 * tutorial; the other drops the game after the first box and continues from the save. Input takes
 * effect over frames, so each action is followed by a run of them before the state is read.
 */
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include "field/units/UnitController.h"
#include "tutorial/dialogue/MessageService.h"
#include "tutorial/launcher/TutorialLaunchService.h"
#include "tutorial/merge/MergeTutorial.h"
#include "tutorial/pointing/FingerController.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game::testing {
namespace {

// A new player led through the merge tutorial by taps and a drag on the
// screen, as the tutorial points. These games play the tutorials.
class MergeTutorialPlayer {
public:
    explicit MergeTutorialPlayer(ShippedGame& game) : game_(game) {}

    // Looked up on every call, so no pointer is kept; the result is dereferenced at once, so the
    // field must have been reached first.
    TutorialLaunchService& Launcher() { return *game_.Find<TutorialLaunchService>(); }
    MergeTutorial& Tutorial() { return *game_.Find<MergeTutorial>(); }
    EMergeTutorialState Step() { return Tutorial().Machine()->Current(); }

    engine::Vec2 ScreenOf(const UnitController& unit) {
        // Rounded to whole pixels, as a tap lands on one; PointsAt leaves room for the difference
        // this makes.
        const engine::Vec3 screen = game_.camera->WorldToScreenPoint(unit.Position());
        return {std::round(screen.x), std::round(screen.y)};
    }
    // The doll of the first level in that state, on the highlighted cell.
    UnitController* DollOn(CellController* cell) {
        // Matches by cell alone and gives null for an empty one; level and state are left to the
        // caller, as OpenBox does with its InBox check.
        for (UnitController* unit : game_.CurrentRoom().UnitsOnFiled()) {
            if (game_.CurrentRoom().CellOf(*unit) == cell) return unit;
        }
        return nullptr;
    }
    // The finger shows over the doll, the highlight over its cell.
    ::testing::AssertionResult PointsAt(const UnitController& unit) {
        const auto* finger = game_.Find<FingerController>();
        const engine::Vec2 at = ScreenOf(unit);
        if (!finger->Shown()) return ::testing::AssertionFailure() << "the finger is hidden";
        // Each axis may be off by up to 2 pixels: with the doll at x 540, a finger at 538 or 542
        // passes and one at 543 fails.
        if (std::abs(finger->Point().x - at.x) > 2 || std::abs(finger->Point().y - at.y) > 2) {
            return ::testing::AssertionFailure() << "the finger points at (" << finger->Point().x << ", "
                                                 << finger->Point().y << "), the doll is at (" << at.x << ", " << at.y
                                                 << ")";
        }
        return ::testing::AssertionSuccess();
    }
    // Taps the doll on the first or second highlighted cell, then lets it open.
    void OpenBox(CellController* cell) {
        UnitController* unit = DollOn(cell);
        // A failed ASSERT leaves only this method, not the test that called it, so callers wrap
        // OpenBox in ASSERT_NO_FATAL_FAILURE to stop there too.
        ASSERT_NE(unit, nullptr);
        ASSERT_TRUE(unit->IsState(ECharacterState::InBox));
        ASSERT_TRUE(PointsAt(*unit));
        game_.Tap(ScreenOf(*unit));
        game_.Frames(60);
    }

private:
    // Not owned: the game must outlive the player, which holds in the tests because the player is
    // declared after it.
    ShippedGame& game_;
};

TEST(MergeTutorialInGameTest, ANewPlayerIsLedThroughTheMergeByTapsAndADrag) {
    engine::io::testing::TempFolder folder("poppet-merge-tutorial");
    ShippedGame game(folder.Path(), ShippedGameClock());
    // Comes before ReachField, because the tutorial is expected to be running already when the
    // field is reached.
    game.PlayTutorials();
    ASSERT_TRUE(game.ReachField());
    MergeTutorialPlayer player(game);
    ASSERT_TRUE(player.Launcher().SomeTutorialIsLaunched());
    EXPECT_EQ(player.Step(), EMergeTutorialState::UnpackFirst);
    EXPECT_TRUE(game.Find<MessageService>()->DialogEnabled());
    ASSERT_NO_FATAL_FAILURE(player.OpenBox(player.Tutorial().FirstCell()));
    EXPECT_EQ(player.Step(), EMergeTutorialState::UnpackSecond);
    ASSERT_NO_FATAL_FAILURE(player.OpenBox(player.Tutorial().SecondCell()));
    ASSERT_EQ(player.Step(), EMergeTutorialState::Merge);
    EXPECT_TRUE(player.Tutorial().MovesBanned());

    UnitController* first = player.DollOn(player.Tutorial().FirstCell());
    UnitController* second = player.DollOn(player.Tutorial().SecondCell());
    ASSERT_TRUE(first != nullptr && second != nullptr);
    game.Drag(player.ScreenOf(*first), player.ScreenOf(*second), 12);
    game.Frames(120);
    ASSERT_EQ(player.Step(), EMergeTutorialState::Continue);
    // Completion is recorded as soon as the merge is done, while the unlock panel still waits for
    // its tap; the same check after the tap shows that closing the panel does not undo it.
    EXPECT_TRUE(player.Launcher().IsCompleted(ETutorialType::Merge));
    EXPECT_FALSE(player.Tutorial().MovesBanned());
    ASSERT_TRUE(game.TapControl("UnitUnlockPanel/Main"));
    game.Frames(30);
    EXPECT_TRUE(player.Launcher().IsCompleted(ETutorialType::Merge));
    // The spawn-box tutorial follows at once; the merge tutorial is over.
    ASSERT_TRUE(player.Launcher().SomeTutorialIsLaunched());
    EXPECT_EQ(player.Launcher().ActiveTutorial()->Type(), ETutorialType::SpawnBox);
}

TEST(MergeTutorialInGameTest, AGameKilledAfterTheFirstBoxResumesFromTheSavedStep) {
    engine::io::testing::TempFolder folder("poppet-merge-tutorial-resume");
    const auto clock = ShippedGameClock();
    {
        ShippedGame game(folder.Path(), clock);
        game.PlayTutorials();
        ASSERT_TRUE(game.ReachField());
        MergeTutorialPlayer player(game);
        ASSERT_NO_FATAL_FAILURE(player.OpenBox(player.Tutorial().FirstCell()));
        ASSERT_EQ(player.Step(), EMergeTutorialState::UnpackSecond);
        game.Frames(10);  // the step's save is written at the end of a frame; then the game is killed
    }
    // The first game left its scope without Quit, so the step found here can come only from what
    // was saved during play.
    ShippedGame game(folder.Path(), clock);
    game.PlayTutorials();
    ASSERT_TRUE(game.ReachField());
    MergeTutorialPlayer player(game);
    ASSERT_TRUE(player.Launcher().SomeTutorialIsLaunched());
    EXPECT_EQ(player.Step(), EMergeTutorialState::UnpackSecond);
    UnitController* opened = player.DollOn(player.Tutorial().FirstCell());
    ASSERT_NE(opened, nullptr);
    // The doll itself must come back unpacked too; were it boxed again, the saved step would point
    // at the second box with the first still closed.
    EXPECT_TRUE(opened->IsState(ECharacterState::Idle));
    ASSERT_NO_FATAL_FAILURE(player.OpenBox(player.Tutorial().SecondCell()));
    ASSERT_EQ(player.Step(), EMergeTutorialState::Merge);
    // Both cells are known to hold dolls here: the first was checked above, and OpenBox has just
    // found one on the second.
    game.Drag(player.ScreenOf(*player.DollOn(player.Tutorial().FirstCell())),
              player.ScreenOf(*player.DollOn(player.Tutorial().SecondCell())), 12);
    game.Frames(120);
    ASSERT_TRUE(game.TapControl("UnitUnlockPanel/Main"));
    game.Frames(30);
    EXPECT_TRUE(player.Launcher().IsCompleted(ETutorialType::Merge));
    // Checked first because the next line dereferences it; any tutorial but the merge one may
    // follow.
    ASSERT_NE(player.Launcher().ActiveTutorial(), nullptr);
    EXPECT_NE(player.Launcher().ActiveTutorial()->Type(), ETutorialType::Merge);
}

}  // namespace
}  // namespace game::testing
