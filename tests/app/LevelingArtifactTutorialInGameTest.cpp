/*
 * Plays the magic ball's tutorial in the whole shipped game: once from start to end, once per step
 * with a quit and restart, and once cut short by a console command. Each test turns the tutorials
 * on, reaches the field and then uses the shared helper that gets past the merge tutorial until
 * this one launches. A TutorialPlayer then makes the moves, while the tests read the step from the
 * tutor's state machine. All three finish with the same check that buttons, windows, spawning and
 * the finger are released. The temporary folder holds the save, so it is what links a quit game to
 * its restart.
 */
#include "tests/app/TutorialPlayer.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "gods/altar/ui/RitualAltarBar.h"
#include "loot/LootInventory.h"
#include "loot/artifacts/ArtifactLevelingThroughLoot.h"
#include "loot/artifacts/TableUpgradeService.h"
#include "loot/strip/UpgradeTable.h"
#include "loot/windows/ArtifactLevelingThroughLootWindow.h"
#include "tutorial/artifact/LevelingArtifactTutor.h"
#include "tutorial/steps/TutorialUtility.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using State = ELevelingArtifactTutorialState;
constexpr ETableItemType kBall = ETableItemType::MagicBall;

// Dereferences the lookup unchecked, so call it only once ReachField has succeeded and the scene
// holds the tutor.
LevelingArtifactTutor& Tutor(ShippedGame& game) { return *game.Find<LevelingArtifactTutor>(); }
// Compares by identity with the launcher's active tutorial, so another tutorial running at the
// time counts as not running.
bool Running(ShippedGame& game) {
    return game.Find<TutorialLaunchService>()->ActiveTutorial() == &Tutor(game);
}

// Past the merge tutorial, with a doll of level 5 that opens the artifact
// strip (the killing-spirit tutorial is not in this game yet, so it counts
// as done): the artifact tutorial launches.
void ReachTheArtifactTutorial(ShippedGame& game) {
    TutorialPlayer player(game);
    // A fatal assertion only leaves the function it stands in, so callers wrap such helpers in
    // this macro to stop as well.
    ASSERT_NO_FATAL_FAILURE(player.PassTheMergeTutorial());
    game.Console().Execute("unit.spawn 1 5");
    game.Frames(5);
    // Open dialogues and windows are cleared for at most ten rounds. The condition is tested
    // before each round, so clearing stops as soon as the tutorial runs and does not dismiss its
    // own first line or window.
    for (int i = 0; i < 10 && !Running(game); ++i) {
        game.DismissDialogue();
        game.CloseWindows(20);
    }
    ASSERT_TRUE(Running(game)) << "the artifact tutorial launches once the strip is open";
}

// Whatever ended it, nothing it held back stays held.
void ExpectNothingHeldBack(ShippedGame& game) {
    for (const char* name : {"SpawnButton", "Book"}) {
        auto* button = game.Shown<engine::ui::Button>(name);
        // A button that is not on screen is skipped; only a shown one has to be interactable.
        if (button != nullptr) {
            EXPECT_TRUE(button->Interactable()) << name;
        }
    }
    EXPECT_FALSE(game.Scene().Container().Resolve<TutorialUtility>().Blocked()) << "the top bar";
    auto* window = game.Find<ArtifactLevelingThroughLootWindow>();
    EXPECT_FALSE(window->CloseBlocked());
    EXPECT_FALSE(window->GoToInventoryBlocked());
    EXPECT_FALSE(window->UpgradePanel().ExitBlocked());
    for (const auto& row : window->Rows()) EXPECT_FALSE(row->acceptBlocked_);
    EXPECT_TRUE(game.Find<UpgradeTable>()->IsShown());
    EXPECT_FALSE(game.Find<FingerController>()->Shown());
    EXPECT_TRUE(game.spawn->ActiveSelf()) << "spawning is back";
}

TEST(LevelingArtifactTutorialInGameTest, TheBallIsOpenedLevelledWithTheMissingLootAndTheGuideEndsIt) {
    engine::io::testing::TempFolder folder("poppet-artifact-tutorial");
    ShippedGame game(folder.Path(), ShippedGameClock());
    game.PlayTutorials();
    ASSERT_TRUE(game.ReachField());
    auto* artifacts = game.Find<TableUpgradeService>();
    ASSERT_FALSE(artifacts->ItemIsOpened(kBall)) << "the shipped ball starts closed";
    // The capture starts before the tutorial launches, because the ball is opened, and the log
    // line written, during the launch.
    engine::log::Capture log;
    ASSERT_NO_FATAL_FAILURE(ReachTheArtifactTutorial(game));
    EXPECT_TRUE(artifacts->ItemIsOpened(kBall)) << "opened first, so its offer levels it";
    EXPECT_TRUE(log.Contains(engine::log::Level::Info, "opens the MagicBall"));

    // The player holds one piece of the first loot the level asks: only the
    // rest is added, and the level-up spends it all.
    const auto cost = game.Find<ArtifactLevelingThroughLoot>()->GetLootDictionaryForUpgrade(
        kBall, artifacts->GetItemLevel(kBall));
    ASSERT_FALSE(cost.empty());
    auto* inventory = &game.Scene().Container().Resolve<LootInventory>();
    // If the level asked for 3 pieces, the tutorial should add 2 and the level-up spend all 3,
    // leaving 0. Adding the full 3 would leave 1 and fail the count below.
    inventory->AddLoot(cost.front().first, 1);

    TutorialPlayer player(game);
    const auto met = player.PlayThrough(Tutor(game));
    // The whole sequence is compared, so a step skipped, repeated or out of order fails even if
    // the tutorial completes.
    const std::vector<State> expected = {State::OPEN_LEVELING_WINDOW,       State::TAP_TO_LEVELING_BUTTON,
                                         State::LEVELING_MAGIC_BALL,        State::CLOSE_FROM_LEVELING_WINDOW,
                                         State::SHOW_THAT_BALL_IS_LEVELING, State::SHOW_GUIDE};
    EXPECT_EQ(met, expected);
    ASSERT_FALSE(Running(game)) << "stuck at step " << static_cast<int>(Tutor(game).Machine()->Current());
    EXPECT_TRUE(player.Launcher().IsCompleted(ETutorialType::LevelingArtifact));
    EXPECT_EQ(artifacts->GetItemLevel(kBall), 1);
    for (const auto& [id, needed] : cost) EXPECT_EQ(inventory->GetLootNum(id), 0u) << id << ": nothing given twice";
    ExpectNothingHeldBack(game);
}

// Closed at a step, the next start goes on from it: the window steps reopen
// the window (and the upgrade panel), the later ones go on with the line
// about the levelled ball or the guide. Each then plays to the end.
TEST(LevelingArtifactTutorialInGameTest, ARestartResumesFromTheSavedStep) {
    struct Case {
        State quitAt;
        State resumesAt;
    };
    // Only the closing step resumes elsewhere, one step further on; the other four resume where
    // they were quit.
    for (const Case& c : {Case{State::TAP_TO_LEVELING_BUTTON, State::TAP_TO_LEVELING_BUTTON},
                          Case{State::LEVELING_MAGIC_BALL, State::LEVELING_MAGIC_BALL},
                          Case{State::CLOSE_FROM_LEVELING_WINDOW, State::SHOW_THAT_BALL_IS_LEVELING},
                          Case{State::SHOW_THAT_BALL_IS_LEVELING, State::SHOW_THAT_BALL_IS_LEVELING},
                          Case{State::SHOW_GUIDE, State::SHOW_GUIDE}}) {
        SCOPED_TRACE(static_cast<int>(c.quitAt));
        // Each case gets its own folder, so no save carries over from the case before. It is
        // declared outside the inner block to outlast the first game and serve the second.
        engine::io::testing::TempFolder folder("poppet-artifact-tutorial-restart");
        {
            ShippedGame game(folder.Path(), ShippedGameClock());
            game.PlayTutorials();
            ASSERT_TRUE(game.ReachField());
            ASSERT_NO_FATAL_FAILURE(ReachTheArtifactTutorial(game));
            TutorialPlayer player(game);
            // The limit of 40 moves keeps a stuck tutorial from hanging the test; the assertion
            // after the loop reports a step that was not reached.
            for (int i = 0; i < 40 && Tutor(game).Machine()->Current() != c.quitAt; ++i) player.Move();
            ASSERT_EQ(Tutor(game).Machine()->Current(), c.quitAt);
            game.Frames(3);
            game.Quit();
        }
        ShippedGame again(folder.Path(), ShippedGameClock());
        again.PlayTutorials();
        ASSERT_TRUE(again.ReachField());
        for (int i = 0; i < 20 && !Running(again); ++i) {
            again.DismissDialogue();
            again.CloseWindows(10);
        }
        ASSERT_TRUE(Running(again)) << "it launches again";
        EXPECT_EQ(Tutor(again).Machine()->Current(), c.resumesAt);
        TutorialPlayer player(again);
        player.PlayThrough(Tutor(again));
        EXPECT_FALSE(Running(again));
        EXPECT_TRUE(player.Launcher().IsCompleted(ETutorialType::LevelingArtifact));
        // For the first two cases the level-up happens after the restart, for the last three
        // before it, so this also shows that the level was saved.
        EXPECT_GE(again.Find<TableUpgradeService>()->GetItemLevel(kBall), 1);
        ExpectNothingHeldBack(again);
    }
}

// "tutor.end" in the middle gives everything back at once.
TEST(LevelingArtifactTutorialInGameTest, AForcedEndGivesEverythingBack) {
    engine::io::testing::TempFolder folder("poppet-artifact-tutorial-end");
    ShippedGame game(folder.Path(), ShippedGameClock());
    game.PlayTutorials();
    ASSERT_TRUE(game.ReachField());
    ASSERT_NO_FATAL_FAILURE(ReachTheArtifactTutorial(game));
    TutorialPlayer player(game);
    // Stops at the third of the six steps, with the levelling under way, so that the forced end
    // has something to release.
    for (int i = 0; i < 40 && Tutor(game).Machine()->Current() != State::LEVELING_MAGIC_BALL; ++i) player.Move();
    ASSERT_EQ(Tutor(game).Machine()->Current(), State::LEVELING_MAGIC_BALL);
    game.Command("tutor.end");
    game.CloseWindows(20);
    EXPECT_FALSE(Running(game));
    // A forced end counts as completion too, just like playing to the last step.
    EXPECT_TRUE(player.Launcher().IsCompleted(ETutorialType::LevelingArtifact));
    ExpectNothingHeldBack(game);
    EXPECT_FALSE(game.Find<MessageService>()->DialogEnabled());
}

}  // namespace
}  // namespace game::testing
