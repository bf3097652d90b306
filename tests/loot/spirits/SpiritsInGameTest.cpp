/*
 * Plays the game through one spirit, from first merge to reward, in two sessions that share a save
 * folder and a clock. The first session looks its services up in the active scene, drives them
 * frame by frame and ends with Quit. The second builds a new game on the same folder and checks
 * only what came back from it. Each step needs the one before, so a failed ASSERT ends the run.
 */
#include "engine/art/SpriteLibrary.h"
#include "loot/spirits/EvilSpiritPopup.h"
#include "loot/spirits/EvilSpiritService.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game::testing {
namespace {

constexpr double kStep = 0.2;

// The shipped game through app/'s wiring: a new player merges until the
// first evil spirit sits on the spawn button (the timers stand), taps it to
// death through the button, takes the free reward from the popup, and finds
// the spirit's progression kept when the game starts again.
TEST(SpiritsInGameTest, MergesCallASpiritThatIsTappedToDeathForItsReward) {
    engine::io::testing::TempFolder folder("poppet-spirits-in-game");
    auto clock = ShippedGameClock();
    {
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        engine::Scene& scene = *game.engine.Scenes().ActiveScene();
        auto* spirits = scene.FindObjectOfType<EvilSpiritService>();
        auto* popup = scene.FindObjectOfType<EvilSpiritPopup>();
        auto* windows = scene.FindObjectOfType<WindowManager>();
        ASSERT_NE(spirits, nullptr);
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(windows, nullptr);

        ScriptedPlayer player(21, kStep);
        // The player acts on every third frame, which leaves two frames between actions for the
        // field to move on. The cap keeps a run without a spirit finite: 30000 frames of 0.2 make
        // 6000 units of game time.
        for (int frame = 0; frame < 30000 && !spirits->IsSpiritSpawned(); ++frame) {
            if (frame % 3 == 0) player.Act(game);
            game.Frame(kStep);
        }
        ASSERT_TRUE(spirits->IsSpiritSpawned()) << "no spirit after " << spirits->GetData().currentNumbersOfMerges
                                                << " merges";
        game.Frames(5);
        EXPECT_TRUE(game.spawnButton->IsBlockedByEvilSpirit());
        EXPECT_TRUE(game.spawn->IsTimerStopped());
        // The picture is checked only where a sprite library is registered, so the test also runs
        // without one.
        if (game.engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>() != nullptr) {
            EXPECT_TRUE(game.spawnButton->SpiritLook().sprite) << "the spirit is drawn with its type's picture";
        }
        const float health = spirits->GetData().maxHealth;
        EXPECT_GE(health, 181.0f);
        EXPECT_LE(health, 221.0f * 1.3f + 0.01f);

        int taps = 0;
        // The cap turns a spirit that never dies into a failed check below instead of an endless
        // loop.
        while (spirits->IsSpiritSpawned() && taps < 200) {
            game.spawnButton->TapEvilSpirit();
            game.Frame(kStep);
            ++taps;
        }
        EXPECT_FALSE(spirits->IsSpiritSpawned());
        // Each tap has to take exactly 10 health: 181 needs 19 taps and 287.3 needs 29, both far
        // under the cap of 200.
        EXPECT_EQ(taps, static_cast<int>(std::ceil(health / 10.0f)));
        EXPECT_FALSE(game.spawn->IsTimerStopped());
        game.Frames(3);
        ASSERT_TRUE(windows->WindowIsOpen(EvilSpiritPopup::ClassName));

        const int skulls = game.skulls->GetSkullsNumber();
        const int dolls = game.DollCount();
        popup->ButtonFree();
        game.Frames(3);
        EXPECT_FALSE(windows->WindowIsOpen(EvilSpiritPopup::ClassName));
        EXPECT_GT(game.skulls->GetSkullsNumber(), skulls);
        EXPECT_GE(game.DollCount(), dolls) << "the doll of the reward found a place or replaced one";
        EXPECT_FALSE(spirits->GetData().pendingReward.isPending);
        game.Quit();
    }
    {
        // The first game is gone at the end of its block, so the progression read here has to come
        // from the folder.
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        auto* spirits = game.engine.Scenes().ActiveScene()->FindObjectOfType<EvilSpiritService>();
        ASSERT_NE(spirits, nullptr);
        EXPECT_EQ(spirits->GetData().progressionData.spiritIndex, 1);
        EXPECT_FALSE(spirits->IsSpiritSpawned());
        EXPECT_FALSE(game.engine.Scenes().ActiveScene()->FindObjectOfType<WindowManager>()->WindowIsOpen(
            EvilSpiritPopup::ClassName));
    }
}

}  // namespace
}  // namespace game::testing
