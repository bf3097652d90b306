#include "data/remote/IRemoteValues.h"
#include "data/remote/RemoteConfigValues.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/sdk/analytics/LocalAttributionTracker.h"
#include "field/services/IAttributionTracker.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using engine::log::Level;
using engine::io::testing::TempFolder;

// The shipped game reads its tunables through the one IRemoteValues that
// start-up binds: the values of the remote configuration's file, checked
// against what their readers can take, each bad one told once however many
// frames read it; the debug console changes what the services read.
TEST(RemoteWiringInGameTest, TheGameReadsTheRemoteConfigurationThroughOneCheckedRoute) {
    TempFolder folder("poppet-remote-wiring");
    std::ofstream(folder.Path() / "remote_config.json")
        << R"({"max_energy_value": -5, "spawn_time": 9223372036854775807, "exp_b": "NaN"})";
    engine::log::Capture capture;
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    game.Frames(300);

    engine::Scene& scene = *game.engine.Scenes().ActiveScene();
    const IRemoteValues& remote = scene.Container().Resolve<IRemoteValues>();
    RemoteConfigValues& configuration = game.engine.ProjectContainer().Resolve<RemoteConfigValues>();
    EXPECT_EQ(&remote, static_cast<const IRemoteValues*>(&configuration)) << "one route to the remote values";

    EXPECT_EQ(game.energy->GetMaxEnergyBaseValue(), 0) << "a negative count is raised to 0";
    EXPECT_EQ(game.spawn->SpawnTime(), 315'360'000) << "2^63 - 1 seconds is held at ten years";
    EXPECT_DOUBLE_EQ(remote.GetDoubleValue("exp_b"), 10.0) << "NaN falls back to the default";
    for (const char* key : {"\"max_energy_value\"", "\"spawn_time\"", "\"exp_b\""}) {
        int told = 0;
        for (const std::string& line : capture.Warnings()) told += line.find(key) != std::string::npos ? 1 : 0;
        for (const std::string& line : capture.Errors()) told += line.find(key) != std::string::npos ? 1 : 0;
        EXPECT_EQ(told, 1) << key << " is told once, not at every frame";
    }

    // The console's override is what the services read from then on.
    EXPECT_EQ(game.Console().Execute("rc.ignore true"), DebugCommandOutcome::Ran);
    EXPECT_EQ(game.Console().Execute("rc.set max_energy_value 70"), DebugCommandOutcome::Ran);
    EXPECT_EQ(game.energy->GetMaxEnergyBaseValue(), 70);
    EXPECT_EQ(game.Console().Execute("rc.ignore false"), DebugCommandOutcome::Ran);
    EXPECT_EQ(game.energy->GetMaxEnergyBaseValue(), 0);
}

// The rooms' attribution milestones reach the attribution SDK's local
// stand-in, which writes each as a line of its file in the data folder.
TEST(RemoteWiringInGameTest, TheFieldsMilestonesReachTheAttributionSdk) {
    TempFolder folder("poppet-attribution-wiring");
    fs::path file;
    {
        ShippedGame game(folder.Path(), ShippedGameClock());
        ASSERT_TRUE(game.ReachField());
        engine::Scene& scene = *game.engine.Scenes().ActiveScene();
        scene.Container().Resolve<IAttributionTracker>().SendMilestone("puppet15");
        game.Frames(5);

        const auto& milestones = game.engine.ProjectContainer().Resolve<engine::sdk::IAttributionMilestones>();
        const auto* local = dynamic_cast<const engine::sdk::LocalAttributionMilestones*>(&milestones);
        ASSERT_NE(local, nullptr);
        EXPECT_EQ(local->EventCount(), 1u);
        file = local->FilePath();
    }
    const std::string text = engine::io::ReadAllText(file).value_or("");
    EXPECT_NE(text.find("\"puppet15\""), std::string::npos) << text;
}

}  // namespace
}  // namespace game::testing
