#include "economy/energy/PlayerEnergy.h"
#include "economy/energy/ui/EnergyStatusBall.h"
#include "economy/energy/ui/PlayerEnergyStore.h"
#include "economy/level/PlayerLevelService.h"
#include "economy/level/ui/LevelUpWindow.h"
#include "economy/offline/OfflineIncome.h"
#include "economy/wallet/WalletService.h"
#include "engine/sdk/ads/LocalAdMediation.h"
#include "field/spawning/IEvilSpiritEvents.h"
#include "field/spawning/SpawnButton.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

void Command(ShippedGame& game, const std::string& line) {
    ASSERT_EQ(game.Console().Execute(line), DebugCommandOutcome::Ran) << line;
    game.Frames(12);
}

// The shipped game through app/'s wiring: the empty-energy mark by the spawn
// button shows once the player has spent all energy and hides on a gain.
TEST(EconomyWindowsInGameTest, TheEmptyEnergyMarkShowsWhileNoEnergyIsLeft) {
    engine::io::testing::TempFolder folder("poppet-energy-mark");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    auto* mark = game.Find<EnergyStatusBall>();
    ASSERT_NE(mark, nullptr);
    ASSERT_GT(game.energy->Energy(), 0);
    EXPECT_FALSE(mark->IsShown());

    Command(game, "energy.spendAll");
    ASSERT_EQ(game.energy->Energy(), 0);
    EXPECT_TRUE(mark->IsShown());
    // A spirit sitting down on the button or leaving it makes the mark look again.
    auto* spirits = game.engine.Scenes().ActiveScene()->Container().TryResolve<IEvilSpiritEvents>();
    ASSERT_NE(spirits, nullptr);
    mark->animator->SetBool(EnergyStatusBall::kShowParameter, false);
    spirits->SpiritSpawned().Invoke(false);
    EXPECT_TRUE(mark->IsShown());
    mark->animator->SetBool(EnergyStatusBall::kShowParameter, false);
    spirits->SpiritDestroyed().Invoke();
    EXPECT_TRUE(mark->IsShown());
    game.energy->AddEnergy(1);
    game.Frames(2);
    EXPECT_FALSE(mark->IsShown());
}

// The shipped game through app/'s wiring: the spawn button without energy
// opens the energy store, whose crystal purchase is paid and granted; the
// level-up window holds its rewards until the player takes them; offline
// gold is offered in its window, spun once for crystals and taken; and a
// rewarded ad of the local stand-in is watched to its end from the store.
TEST(EconomyWindowsInGameTest, TheWindowsOpenFromPlayAndAnswerTheirButtons) {
    engine::io::testing::TempFolder folder("poppet-economy-windows");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    auto* store = game.Find<PlayerEnergyStore>();
    auto* levelUp = game.Find<LevelUpWindow>();
    auto* offline = game.Find<OfflineIncome>();
    ASSERT_NE(store, nullptr);
    ASSERT_NE(levelUp, nullptr);
    ASSERT_NE(offline, nullptr);

    // No energy: a tap on the spawn button queues the store.
    Command(game, "energy.spendAll");
    ASSERT_EQ(game.energy->Energy(), 0);
    game.spawnButton->Tap(false);
    game.Frames(12);
    ASSERT_TRUE(store->IsOpen());
    Command(game, "crystal.add 100");
    const std::int32_t crystals = game.wallet->Crystal();
    const std::int32_t price = store->GetEnergyPrice();
    Command(game, "energyStore.buy");
    EXPECT_FALSE(store->IsOpen());
    EXPECT_EQ(game.wallet->Crystal(), crystals - price);
    EXPECT_EQ(game.energy->Energy(), store->GetEnergyAvailableForPurchase());
    EXPECT_EQ(store->GetEnergyPrice(), price + 5) << "the second purchase of the day costs more";

    // A level-up waits for the player.
    const int level = game.level->PlayerLevel();
    Command(game, "level.up");
    ASSERT_TRUE(levelUp->IsOpen());
    EXPECT_EQ(game.level->PlayerLevel(), level);
    Command(game, "levelUp.accept");
    EXPECT_FALSE(levelUp->IsOpen());
    EXPECT_EQ(game.level->PlayerLevel(), level + 1);

    // Offline gold: one spin for crystals, then taken.
    Command(game, "crystal.add 100");
    Command(game, "offline.offer 1000");
    ASSERT_TRUE(offline->IsOpen());
    const std::int32_t before = game.wallet->Crystal();
    Command(game, "offline.spin");
    EXPECT_TRUE(offline->IsSpinning());
    EXPECT_LT(game.wallet->Crystal(), before);
    game.Frames(8 * 60);
    EXPECT_FALSE(offline->IsSpinning());
    EXPECT_EQ(offline->CurrentLevel(), 2);
    const double reward = offline->Reward().ToDouble();
    EXPECT_GE(reward, 1000.0);
    const double gold = game.wallet->Gold().ToDouble();
    Command(game, "offline.take");
    EXPECT_FALSE(offline->IsOpen());
    EXPECT_NEAR(game.wallet->Gold().ToDouble() - gold, reward, reward * 1e-9 + 1e-6);

    // The rating prompt, queued by the high doll the level-up brought, is put away.
    game.CloseWindows(5);

    // A rewarded ad of the stand-in, watched from the store to its end.
    Command(game, "energy.spendAll");
    Command(game, "energyStore.open");
    ASSERT_TRUE(store->IsOpen());
    game.Frames(4 * 60);  // the stand-in loads its first ad
    ASSERT_TRUE(store->AdReady());
    const std::int32_t energy = game.energy->Energy();
    Command(game, "energyStore.ad");
    game.Frames(7 * 60);
    EXPECT_EQ(game.energy->Energy(), energy + store->GetEnergyForAds());
    EXPECT_EQ(store->AdsLeft(), 3);
    EXPECT_FALSE(store->IsOpen());
    game.Quit();
}

}  // namespace
}  // namespace game::testing
