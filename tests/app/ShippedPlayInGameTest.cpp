#include "data/levelbonus/EPlayerLevelBonusType.h"
#include "economy/level/IPlayerLevelBonusDatabase.h"
#include "engine/signal/SignalBus.h"
#include "field/grid/GridController.h"
#include "foundation/signals/ProgressSignals.h"
#include "tests/support/EconomyWindowsPlayer.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr double kStep = 0.2;

// What the level-up rewards touch, as it stood at the end of a frame.
struct Balances {
    engine::LargeNumber gold;
    std::int32_t crystals = 0;
    std::int32_t energy = 0;
    std::size_t cells = 0;
    std::size_t boxBoosters = 0;
};

std::size_t CellsOfTheWorld(const ShippedGame& game) {
    std::size_t cells = 0;
    for (const GridRoomController* room : game.World().RoomControllers()) cells += room->GetGridController()->LiveCells().size();
    return cells;
}

Balances Take(const ShippedGame& game) {
    Balances now;
    now.gold = game.wallet->Gold();
    now.crystals = game.wallet->Crystal();
    now.energy = game.energy->Energy();
    now.cells = CellsOfTheWorld(game);
    now.boxBoosters = game.boosters->GetBoostersBy(EBoosterType::Box, false).size();
    return now;
}

// A new player opens the shipped game and plays for half an hour: the scripted
// player of the soak taps, swipes, merges and spawns, a move every second or
// two. The level rises at least once, every level-up pays what the shipped
// level-up table gives for it, and the player never waits long for energy.
TEST(ShippedPlayInGameTest, HalfAnHourOfPlayLevelsUpWithEveryRewardAndEnergyToSpare) {
    engine::io::testing::TempFolder folder("poppet-shipped-play");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    auto* bonuses = game.engine.Scenes().ActiveScene()->Container().TryResolve<IPlayerLevelBonusDatabase>();
    ASSERT_NE(bonuses, nullptr) << "the game binds its level-up rewards";
    auto& bus = game.engine.Scenes().ActiveScene()->Container().Resolve<engine::SignalBus>();

    Balances before = Take(game);
    int levelUps = 0;
    std::vector<std::string> shortfalls;
    // Runs after the level service has granted the rewards of the new level.
    engine::Connection accepted = bus.Subscribe<LevelBonusAcceptedSignal>(std::function<void()>([&] {
        ++levelUps;
        const int level = game.level->PlayerLevel();
        const Balances after = Take(game);
        const std::string at = "level " + std::to_string(level) + ": ";
        const std::vector<PlayerLevelBonusVo> rows = bonuses->GetByLevel(level);
        if (rows.empty()) shortfalls.push_back(at + "the shipped table has no reward");
        int cells = 0;
        for (const PlayerLevelBonusVo& row : rows) {
            const double amount = row.Amount().ToDouble();
            switch (row.type) {
                case EPlayerLevelBonusType::Coin:
                    if (after.gold < before.gold + row.Amount()) shortfalls.push_back(at + "gold " + row.Amount().ToString());
                    break;
                case EPlayerLevelBonusType::Crystal:
                    if (after.crystals < before.crystals + static_cast<std::int32_t>(amount)) {
                        shortfalls.push_back(at + "crystals " + std::to_string(amount));
                    }
                    break;
                case EPlayerLevelBonusType::Energy: {
                    // Topped up to the maximum at most; a spawn of the same frame may have taken one.
                    const std::int32_t owed = std::min<std::int32_t>(game.energy->MaxEnergyValue(),
                                                                     before.energy + static_cast<std::int32_t>(amount));
                    if (after.energy < owed - 1) shortfalls.push_back(at + "energy " + std::to_string(amount));
                    break;
                }
                case EPlayerLevelBonusType::GridCell:
                    ++cells;
                    break;
                case EPlayerLevelBonusType::MinUnitLevel:
                    if (after.boxBoosters < before.boxBoosters + 1) shortfalls.push_back(at + "spawn level");
                    break;
            }
        }
        // A room already at its largest grid cannot grow; the shipped rooms are far from it this early.
        if (after.cells < before.cells + static_cast<std::size_t>(cells)) {
            shortfalls.push_back(at + std::to_string(cells) + " grid cells");
        }
    }));

    ScriptedPlayer player(20261227u, kStep);
    double played = 0.0;
    double nextAction = 0.0;
    double withoutEnergy = 0.0;
    double longestWithoutEnergy = 0.0;
    while (played < 30.0 * 60.0) {
        before = Take(game);
        game.Frame(kStep);
        played += kStep;
        if (played >= nextAction) {
            before = Take(game);
            // A window on screen is answered first, as a player taps it away.
            if (!AnswerEconomyWindows(*game.engine.Scenes().ActiveScene())) player.Act(game);
            nextAction = played + player.Seconds(0.5, 2.5);
        }
        withoutEnergy = game.energy->Energy() <= 0 ? withoutEnergy + kStep : 0.0;
        longestWithoutEnergy = std::max(longestWithoutEnergy, withoutEnergy);
    }

    std::cout << "[play] level " << game.level->PlayerLevel() << " after " << player.drags << " merges, "
              << longestWithoutEnergy << " s the longest without energy, gold " << game.wallet->Gold().ToString() << "\n";
    EXPECT_GE(levelUps, 1) << "level " << game.level->PlayerLevel() << " after " << player.drags << " merges";
    EXPECT_EQ(game.level->PlayerLevel(), levelUps);
    EXPECT_TRUE(shortfalls.empty()) << shortfalls.front();
    EXPECT_LE(longestWithoutEnergy, 3.0 * 60.0) << "seconds in a row with no energy to spawn";
    EXPECT_GT(player.drags, 0);
    game.Quit();
}

}  // namespace
}  // namespace game::testing
