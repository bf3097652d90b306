#include "engine/log/Log.h"
#include "shell/windows/WindowManager.h"
#include "shell/windows/queue/PriorityQueueService.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// Where the bottom bar's energy counter stands on the screen.
const engine::Vec2 kEnergyCounter{0.31f * 1080.0f, 1920.0f - 125.0f};

// With the energy mechanic switched off by the remote value, the bottom bar
// shows no energy counter and the spawn button no empty mark, and a tap
// where the counter stood queues no energy store that would not open.
TEST(EnergyOffInGameTest, WithTheMechanicOffNoEnergyIsShownAndNoStoreIsQueued) {
    engine::io::testing::TempFolder folder("poppet-energy-off");
    std::ofstream(folder.Path() / "remote_config.json") << R"({"player_energy_is_enabled": "false"})";
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    game.CloseWindows();
    game.Frames(10);
    EXPECT_EQ(game.FindControl("Energy"), nullptr) << "the bottom bar's energy counter is hidden";
    EXPECT_EQ(game.FindControl("EmptyEnergy"), nullptr) << "the spawn button shows no empty-energy mark";

    engine::log::Capture capture;
    game.Tap(kEnergyCounter);
    auto* queue = game.Find<PriorityQueueService>();
    ASSERT_NE(queue, nullptr);
    const std::vector<std::string> waiting = queue->WaitingWindowIds();
    EXPECT_EQ(std::count(waiting.begin(), waiting.end(), "PlayerEnergyStore"), 0) << "no store is queued";
    EXPECT_NE(queue->ActiveWindowId(), "PlayerEnergyStore");
    game.Frames(1200);
    EXPECT_FALSE(game.Scene().Container().Resolve<WindowManager>().IsAnyWindowOpened());
    EXPECT_FALSE(capture.Contains(engine::log::Level::Warning, "Stall condition"));
    EXPECT_FALSE(capture.Contains(engine::log::Level::Error, "Stall condition"));
}

}  // namespace
}  // namespace game::testing
