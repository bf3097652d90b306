#include "tests/app/TutorialPlayer.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include "activities/polaroids/PhotoAlbumWindow.h"
#include "activities/polaroids/PolaroidMinigameService.h"
#include "field/units/UnitController.h"
#include "gods/altar/ui/RitualAltarBar.h"
#include "gods/ui/CharacterCardsWindow.h"
#include "tutorial/light/BaseLightTutorial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace game::testing {
namespace {

BaseLightTutorial* Light(ShippedGame& game, const std::string& id) {
    for (BaseLightTutorial* tutorial : game.Scene().FindObjectsOfType<BaseLightTutorial>()) {
        if (tutorial->Id() == id) return tutorial;
    }
    return nullptr;
}

bool Running(ShippedGame& game, const std::string& id) {
    return game.Find<TutorialLaunchService>()->ActiveTutorial() == Light(game, id);
}

engine::Vec2 ScreenOf(ShippedGame& game, const UnitController& unit) {
    const engine::Vec3 screen = game.camera->WorldToScreenPoint(unit.Position());
    return {std::round(screen.x), std::round(screen.y)};
}

// Two dolls of the first level put on the field, merged by a drag.
void MergeTwoDolls(ShippedGame& game) {
    for (int i = 0; i < 2; ++i) game.CurrentRoom().SpawnUnit(SpawnUnitContext(0, {}, EBoxType::None, false));
    game.Frames(5);
    std::vector<UnitController*> pair;
    for (UnitController* unit : game.CurrentRoom().UnitsOnFiled()) {
        if (unit->Data().level == 0 && unit->IsState(ECharacterState::Idle)) pair.push_back(unit);
    }
    ASSERT_GE(pair.size(), 2u);
    game.Drag(ScreenOf(game, *pair[0]), ScreenOf(game, *pair[1]), 12);
    game.Frames(30);
    game.CloseWindows(10);
}

// A game past the merge tutorial whose other tutorials are ended, all but
// the light ones named.
void EndAllBut(ShippedGame& game, std::initializer_list<ETutorialType> keep) {
    auto& launcher = *game.Find<TutorialLaunchService>();
    for (ITutorial* tutorial : launcher.Registered()) {
        if (std::find(keep.begin(), keep.end(), tutorial->Type()) != keep.end()) continue;
        tutorial->ForceFinish();
    }
    game.Frames(10);
}

// "preAltar" waits for three merges after the artifact tutorial: then the
// goddess speaks two pages, the altar strip and the book button appear, and
// it is done for good.
TEST(LightTutorialsInGameTest, PreAltarSpeaksAfterThreeMergesPastTheArtifactTutorial) {
    engine::io::testing::TempFolder folder("poppet-light-prealtar");
    ShippedGame game(folder.Path(), ShippedGameClock());
    game.PlayTutorials();
    ASSERT_TRUE(game.ReachField());
    TutorialPlayer player(game);
    ASSERT_NO_FATAL_FAILURE(player.PassTheMergeTutorial());
    ASSERT_FALSE(game.Find<RitualAltarBar>()->Visible()) << "the strip waits for the altar's tutorials";
    EndAllBut(game, {ETutorialType::Light});

    // Merges before the artifact tutorial do not count; the light ones stay.
    struct Step {
        int merges;
        bool speaks;
    };
    for (const Step& step : {Step{0, false}, Step{2, false}, Step{1, true}}) {
        for (int i = 0; i < step.merges; ++i) ASSERT_NO_FATAL_FAILURE(MergeTwoDolls(game));
        game.Frames(10);
        EXPECT_EQ(Running(game, "preAltar"), step.speaks) << "after " << step.merges << " more merges";
    }
    ASSERT_TRUE(Running(game, "preAltar"));
    EXPECT_TRUE(game.Find<RitualAltarBar>()->Visible());
    EXPECT_NE(game.Shown<engine::ui::RectTransform>("Book"), nullptr) << "the book button appears";
    EXPECT_TRUE(game.Find<MessageService>()->DialogEnabled());
    for (int page = 0; page < 4 && Running(game, "preAltar"); ++page) {
        game.Frames(20);
        game.DismissDialogue();
    }
    game.Frames(10);
    EXPECT_FALSE(Running(game, "preAltar"));
    EXPECT_TRUE(player.Launcher().IsCompleted("preAltar"));
}

// The photo lines, each once, in the launcher's order: the book with a
// photo to play for points at the album button, the album at its first
// photo, the minigame at its tap button with its countdown held while the
// line shows.
TEST(LightTutorialsInGameTest, ThePhotoLinesPointAtTheAlbumThePhotoAndTheTapButton) {
    engine::io::testing::TempFolder folder("poppet-light-photos");
    ShippedGame game(folder.Path(), ShippedGameClock());
    game.PlayTutorials();
    ASSERT_TRUE(game.ReachField());
    TutorialPlayer player(game);
    ASSERT_NO_FATAL_FAILURE(player.PassTheMergeTutorial());
    EndAllBut(game, {ETutorialType::Light});
    game.Console().Execute("character.setLevel 1 5");
    game.Frames(10);
    game.CloseWindows(10);

    auto* book = game.Find<CharacterCardsWindow>();
    book->Show(0);
    game.Frames(10);
    ASSERT_TRUE(Running(game, "polaroidIsAvailable")) << "the first photo waits to be played for";
    auto* finger = game.Find<FingerController>();
    game.Frames(5);
    ASSERT_TRUE(finger->Shown());
    // Read on, then follow the finger to the album.
    game.DismissDialogue();
    game.Frames(10);
    EXPECT_TRUE(player.Launcher().IsCompleted("polaroidIsAvailable"));
    EXPECT_FALSE(finger->Shown());
    ASSERT_TRUE(game.TapControl("PhotoAlbum"));
    game.Frames(20);
    ASSERT_TRUE(Running(game, "firstVisitPhotoAlbum"));
    game.Frames(5);
    EXPECT_TRUE(finger->Shown()) << "at the first photo";
    game.DismissDialogue();
    game.Frames(10);
    EXPECT_TRUE(player.Launcher().IsCompleted("firstVisitPhotoAlbum"));
    EXPECT_TRUE(player.Launcher().IsCompleted("preFirstVisitPhotoAlbum") ||
                !Running(game, "preFirstVisitPhotoAlbum"))
        << "the line without a finger is not said again";

    game.CloseWindows(10);
    game.Console().Execute("character.polaroidMinigame.open 1 1");
    game.Frames(20);
    ASSERT_TRUE(Running(game, "firstVisitMiniGame"));
    auto* minigame = game.Find<PolaroidMinigameService>();
    EXPECT_TRUE(minigame->TimerPaused()) << "the countdown waits for the line";
    game.Frames(5);
    EXPECT_TRUE(finger->Shown()) << "at the tap button";
    game.DismissDialogue();
    game.Frames(10);
    EXPECT_FALSE(minigame->TimerPaused());
    EXPECT_TRUE(player.Launcher().IsCompleted("firstVisitMiniGame"));
}

// Opened before the first photo can be played for, the album says its line
// without a finger.
TEST(LightTutorialsInGameTest, TheAlbumOpenedEarlySaysItsLineWithoutAFinger) {
    engine::io::testing::TempFolder folder("poppet-light-album");
    ShippedGame game(folder.Path(), ShippedGameClock());
    game.PlayTutorials();
    ASSERT_TRUE(game.ReachField());
    TutorialPlayer player(game);
    ASSERT_NO_FATAL_FAILURE(player.PassTheMergeTutorial());
    EndAllBut(game, {ETutorialType::Light});
    game.Find<PhotoAlbumWindow>()->Show();
    game.Frames(20);
    ASSERT_TRUE(Running(game, "preFirstVisitPhotoAlbum"));
    game.Frames(5);
    EXPECT_FALSE(game.Find<FingerController>()->Shown());
    game.DismissDialogue();
    game.Frames(10);
    EXPECT_TRUE(player.Launcher().IsCompleted("preFirstVisitPhotoAlbum"));
    EXPECT_FALSE(player.Launcher().IsCompleted("firstVisitPhotoAlbum"));
}

}  // namespace
}  // namespace game::testing
