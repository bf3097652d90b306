#include "data/remote/RemoteConfigConst.h"
#include "data/remote/RemoteConfigValues.h"
#include "economy/offline/OfflineIncome.h"
#include "shell/debug/DebugLogManager.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace game::testing {
namespace {

// The remote values come from the served document the game ships in place
// of the server: its offline interval is minutes, so a player who comes
// back ten minutes later is offered the gold the dolls earned meanwhile.
TEST(ServedRemoteValuesInGameTest, APlayerBackAfterTenMinutesIsOfferedTheOfflineGold) {
    engine::io::testing::TempFolder folder("poppet-served-remote");
    const auto clock = ShippedGameClock();
    {
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        ASSERT_EQ(game.Console().Execute("unit.spawnBox 3 None 4"), DebugCommandOutcome::Ran);
        game.Frames(60);
        game.CloseWindows();
        game.Frames(60);
        game.Quit();
    }
    clock->Advance(10.0 * 60.0);
    ShippedGame game(folder.Path(), clock);
    ASSERT_TRUE(game.ReachField());
    auto& remote = game.engine.ProjectContainer().Resolve<RemoteConfigValues>();
    EXPECT_LE(remote.GetLongValue(RemoteConfigConst::Key::OfflineIncomeMinInterval), 10 * 60);
    auto* offline = game.Find<OfflineIncome>();
    ASSERT_NE(offline, nullptr);
    EXPECT_TRUE(offline->IsOpen()) << "the offline income is offered";
}

}  // namespace
}  // namespace game::testing
