#include "engine/log/Log.h"
#include "engine/json/Text.h"
#include "engine/time/Ticks.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <filesystem>
#include <optional>

// The device's clock moved back and forth between runs, as a player after
// a second reward would: the game measures absences and days from the
// latest moment it has seen, so nothing is paid for time that never passed.
namespace game::testing {
namespace {

namespace fs = std::filesystem;
using engine::io::testing::FileContent;
using engine::io::testing::TempFolder;
using engine::io::testing::WriteFile;
using engine::json::Json;

Json ReadJsonFile(const fs::path& path) {
    std::optional<Json> json = engine::json::Parse(FileContent(path));
    return json ? *json : Json();
}

// Starts the game over the folder, plays a little and quits; answers the
// seconds of absence the offline income paid for at the start (0: too short
// an absence to pay anything).
double RunOnce(const fs::path& folder, const std::shared_ptr<engine::ManualClock>& clock) {
    engine::log::Capture log;
    ShippedGame game(folder, clock);
    EXPECT_TRUE(game.ReachField());
    game.Frames(120);
    game.Quit();
    game.save->WaitForWrites();
    constexpr std::string_view kAbsence = "offline time: ";
    for (const std::string& message : log.Messages(engine::log::Level::Info)) {
        if (const std::size_t at = message.find(kAbsence); at != std::string::npos) {
            return std::strtod(message.c_str() + at + kAbsence.size(), nullptr);
        }
    }
    return 0.0;
}

TEST(ClockTricksInGameTest, AClockSetBackAYearAndReturnedPaysNoAbsenceAndNoNewDay) {
    TempFolder folder("poppet-clock-tricks");
    std::shared_ptr<engine::ManualClock> clock = ShippedGameClock();
    {
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        game.Frames(60);
        game.Quit();
    }
    // The day's regular orders are used up: a new day would pay their loot again.
    Json save = ReadJsonFile(folder / "saves.json");
    save["ritualAltarData"]["numberOfCompletedRegularOrdersInDay"] = 2;
    WriteFile(folder / "saves.json", engine::json::ToFileText(save));
    const std::int64_t realNow = clock->UtcNowTicks();

    clock->SetUtcNowTicks(realNow - 365 * engine::TicksPerDay);
    EXPECT_EQ(RunOnce(folder.Path(), clock), 0.0) << "an absence paid with the clock a year back";
    clock->SetUtcNowTicks(realNow + 60 * engine::TicksPerSecond);
    EXPECT_EQ(RunOnce(folder.Path(), clock), 0.0) << "an absence of a year that never passed was paid";
    EXPECT_EQ(ReadJsonFile(folder / "saves.json")["ritualAltarData"]["numberOfCompletedRegularOrdersInDay"].get<int>(),
              2)
        << "the day's orders were counted again";

    // A real absence long enough to pay is still paid, for its own length.
    clock->AdvanceTicks(40 * engine::TicksPerDay);
    EXPECT_NEAR(RunOnce(folder.Path(), clock), 40 * 86400.0, 120.0) << "a real absence is not paid";
}

}  // namespace
}  // namespace game::testing
