/*
 * Checks the bottom bar, the top counters, the energy and level panels and the notch filler
 * against a running session. StartHud builds a new session and hands it the fixture's tutorial
 * flags and device screen while the scene is being built. The flags take effect at that load, so a
 * test that changes one calls StartHud again. Other tests change the wallet, the energy or the
 * experience, or fire a signal, and then read what the panels show, in some cases after a few
 * frames.
 */
#include <gtest/gtest.h>

#include "field/hud/BottomBarController.h"
#include "field/hud/EnergyStatusPanel.h"
#include "field/hud/GameUI.h"
#include "field/hud/IBottomBarTutorials.h"
#include "economy/level/ui/LevelUpWindow.h"
#include "economy/shop/ShopPopup.h"
#include "field/hud/LevelStatusPanel.h"
#include "field/hud/SpawnButtonView.h"
#include "field/hud/TopUIScreenFitter.h"
#include "foundation/signals/WindowSignals.h"
#include "foundation/signals/ProgressSignals.h"
#include "tests/support/GameSessionTest.h"

namespace game::testing {
namespace {

// Answers the bar's questions about tutorials from three plain flags, which start as a player's
// who has finished none.
class TestTutorials final : public IBottomBarTutorials {
public:
    bool IsPreAltarCompleted() const override { return preAltar; }
    bool IsAltarCompleted() const override { return altar; }
    bool IsBuyUnitCompleted() const override { return buyUnit; }
    bool preAltar = false;
    bool altar = false;
    bool buyUnit = false;
};

class HudTest : public GameSessionTest {
protected:
    GameSession& StartHud(bool withTutorials = true) {
        return Start([this, withTutorials](engine::Scene& scene) {
            // Replaces the game's own gates. Without this line, when withTutorials is false, the
            // bar asks the tutorial launcher.
            if (withTutorials) scene.Container().Override<IBottomBarTutorials>(tutorials);
            scene.Container().BindInstance<DeviceScreen>(screen);
        });
    }
    // False when the bar has no record of the type, when the record has no button and when the
    // button is switched off, so a negative check alone does not show that the button exists.
    bool Visible(EDownBarButtonType type) const {
        const std::optional<BottomBarButton> record = session->screen.bottomBar->GetButton(type);
        return record && record->button.Get() != nullptr && record->button.Get()->ActiveSelf();
    }

    // Belongs to the fixture and not to a session, so flags set in a test are kept from one
    // StartHud to the next.
    TestTutorials tutorials;
    DeviceScreen screen;
};

TEST_F(HudTest, TheBookAndTheShopShowOnceTheirTutorialsAreDone) {
    StartHud();
    EXPECT_FALSE(Visible(EDownBarButtonType::Book));
    EXPECT_FALSE(Visible(EDownBarButtonType::Shop));
    EXPECT_TRUE(Visible(EDownBarButtonType::Spawn));
    EXPECT_TRUE(Visible(EDownBarButtonType::EnergyStatusUI));
    tutorials.buyUnit = true;
    StartHud();
    EXPECT_TRUE(Visible(EDownBarButtonType::Shop)) << "at the next load";
    EXPECT_FALSE(Visible(EDownBarButtonType::Book));
    // The altar flag stays false, so the Book depends on the tutorial before the altar and not on
    // the altar's own.
    tutorials.preAltar = true;
    StartHud();
    EXPECT_TRUE(Visible(EDownBarButtonType::Book));
    // The game's own gates read the tutorial launcher: a new player has the
    // doll-shop tutorial ahead, and a tutorial the game does not hold (the
    // altar's, as yet) counts as done.
    StartHud(false);
    EXPECT_TRUE(Visible(EDownBarButtonType::Book)) << "no altar tutorial holds the book back";
    EXPECT_FALSE(Visible(EDownBarButtonType::Shop)) << "the doll-shop tutorial shows the Shop button";
}

TEST_F(HudTest, SwitchingTheBarOffGreysTheSpawnButtonsOwnPictures) {
    GameSession& game = StartHud();
    BottomBarController& bar = *game.screen.bottomBar;
    bar.SetInteractableAll(false);
    // The spawn button's pictures are checked after a frame has passed, here and again after the
    // bar is switched back on.
    game.Frame();
    EXPECT_EQ(game.spawnButton->ViewMaterial(), bar.grayscale);
    for (const auto& image : game.screen.spawnButtonView->viewImages) EXPECT_EQ(image->GetMaterial(), bar.grayscale);
    EXPECT_FALSE(bar.GetButton(EDownBarButtonType::Shop)->button->Interactable());
    // The second argument names a button to leave alone. The Shop was switched off with the rest
    // and therefore stays off.
    bar.SetInteractableAll(true, EDownBarButtonType::Shop);
    game.Frame();
    // A null material means that the picture is drawn in its normal colours again.
    EXPECT_EQ(game.spawnButton->ViewMaterial(), nullptr);
    EXPECT_FALSE(bar.GetButton(EDownBarButtonType::Shop)->button->Interactable()) << "the exception kept its state";
    bar.SetIsButonsHidden(true);
    EXPECT_FALSE(Visible(EDownBarButtonType::Spawn));
}

TEST_F(HudTest, ThePanelOnScreenIsHighlighted) {
    GameSession& game = StartHud();
    BottomBarController& bar = *game.screen.bottomBar;
    EXPECT_TRUE(bar.IsHighlighted(EDownBarButtonType::Spawn));
    game.signals->Fire(DownBarShowedSignal(EDownBarButtonType::Shop));
    EXPECT_TRUE(bar.IsHighlighted(EDownBarButtonType::Shop));
    EXPECT_EQ(bar.CurrentHighlight, EDownBarButtonType::Shop);
    // Closing the panel takes its highlight away, so the bar does not go on pointing at a panel
    // that is gone.
    game.signals->Fire(DownBarClosedSignal(EDownBarButtonType::Shop));
    EXPECT_FALSE(bar.IsHighlighted(EDownBarButtonType::Shop));
    game.spawnButton->Tap(false);
    EXPECT_FALSE(bar.IsHighlighted(EDownBarButtonType::Spawn)) << "a manual spawn tap closes all";
}

TEST_F(HudTest, TheTopCountersFollowTheWalletAndTheSkulls) {
    GameSession& game = StartHud();
    GameUI& ui = *game.screen.gameUI;
    game.wallet->TryAddGold(engine::LargeNumber(1500.0));
    // Compared with the number's own formatting, so the test does not depend on how 1500 is
    // shortened.
    EXPECT_EQ(ui.money->GetText(), engine::LargeNumber(1500.0).ToNaturalString("yellow"));
    EXPECT_EQ(ui.crystal->GetText(), std::to_string(game.wallet->Crystal()));
    game.skulls->AddSkulls(37, false);
    EXPECT_EQ(ui.skulls->GetText(), "37/50");
    // The plus buttons open the shop window on the goods tab and the in-app tab.
    const ShopPopup& shop = *game.windows->GetScene()->FindObjectOfType<ShopPopup>();
    ui.OnInAppClickedGold();
    EXPECT_TRUE(shop.IsOpen());
    EXPECT_EQ(shop.CurrentTab(), EShopTab::GoodsShop);
    // The shop is still open from the gold button, so this also covers changing the tab of an open
    // window.
    ui.OnInAppClickedCrystal();
    EXPECT_EQ(shop.CurrentTab(), EShopTab::InAppShop);
}

TEST_F(HudTest, TheEnergyAndTheLevelAreShown) {
    GameSession& game = StartHud();
    EXPECT_EQ(game.screen.energy->energyText->GetText(), "50/50");
    EXPECT_FALSE(game.screen.energy->timerText->ActiveSelf()) << "no countdown while the energy is full";
    game.energy->SpendEnergy(13);
    // The panel needs frames to pick up the new value: 50 less 13 leaves 37, and being below the
    // full 50 starts the countdown.
    game.Frames(3);
    EXPECT_EQ(game.screen.energy->energyText->GetText(), "37/50");
    EXPECT_TRUE(game.screen.energy->timerText->ActiveSelf());
    // Checks the length and not the digits, since the time left changes with the frames run.
    EXPECT_EQ(game.screen.energy->timerText->GetText().size(), 5u) << "mm:ss";
    EXPECT_EQ(game.screen.level->levelText->GetText(), "0") << "a new player's level";
}

TEST_F(HudTest, EnoughExperienceRaisesTheLevelWhenItsLevelUpWindowIsAccepted) {
    GameSession& game = StartHud();
    const engine::LargeNumber need = game.level->ExperienceForNextLevel();
    // Half the need and then the whole need make 1.5 times the need. One level costs 1.0, so 0.5
    // has to be left over.
    game.signals->Fire(PlayerExpGainedSignal(need * 0.5, false));
    game.signals->Fire(PlayerExpGainedSignal(need, false));
    // Gives the level-up window time to open. The level has to stay at 0 in these frames, since
    // the raise waits for the player.
    game.Frames(12);
    EXPECT_EQ(game.level->PlayerLevel(), 0) << "taken when the player accepts, not inside the gain";
    LevelUpWindow* window = game.windows->GetScene()->FindObjectOfType<LevelUpWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsOpen());
    // Closing the window is what accepts the level; the frames after it let the raise and the
    // panel's text come through.
    window->CloseWindow();
    game.Frames(2);
    EXPECT_EQ(game.level->PlayerLevel(), 1) << "two asks before a frame are one level-up";
    EXPECT_EQ(game.level->Data().experience, need * 0.5);
    EXPECT_EQ(game.screen.level->levelText->GetText(), window->LevelText()) << "the level the window announced";
    EXPECT_EQ(game.screen.level->levelText->GetText(), "1");
}

TEST_F(HudTest, TheNotchFillerShowsOnlyOnAScreenWithANotch) {
    GameSession& game = StartHud();
    EXPECT_FALSE(game.screen.topFitter->topPlug->ActiveSelf());
    // The fixture's screen is bound as an instance, so the running game sees this change without a
    // new session.
    screen.SetInsets({90.0f, 0.0f, 0.0f, 0.0f});
    // The filler is worked out in Fit, so it is called again once the insets have changed.
    game.screen.topFitter->Fit();
    EXPECT_TRUE(game.screen.topFitter->topPlug->ActiveSelf());
}

}  // namespace
}  // namespace game::testing
