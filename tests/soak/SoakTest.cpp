#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "economy/boosters/BoosterInitParams.h"
#include "engine/log/Log.h"
#include "field/grid/GridController.h"
#include "foundation/gestures/GestureInputs.h"
#include "foundation/signals/PauseSignals.h"
#include "field/signals/RoomSignals.h"
#include "field/signals/UnitSignals.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/random/SystemRandom.h"
#include "tests/support/GameSession.h"
#include "tutorial/merge/MergeTutorial.h"
#include "tests/support/ScriptedPlayer.h"

namespace game::testing {
namespace {

using engine::Vec2;

// The soak's fixed frame step and its simulated length. The wall time it
// takes is printed, never checked: how fast the game runs is measured by the
// benchmarks.
constexpr double kStep = 0.2;
constexpr double kDefaultSimulatedSeconds = 24.0 * 3600.0;

double SimulatedSeconds() {
    if (const char* text = std::getenv("POPPET_SOAK_SECONDS")) {
        const double seconds = std::atof(text);
        if (seconds > 0.0) return seconds;
    }
    return kDefaultSimulatedSeconds;
}

// What the game holds at one moment, to compare across a save and a reload.
struct Snapshot {
    int dolls = 0;
    std::vector<std::vector<std::pair<std::string, Int2>>> rooms;
    engine::LargeNumber gold;
    int crystals = 0;
};

Snapshot Take(const GameSession& game) {
    Snapshot shot;
    shot.dolls = game.DollCount();
    for (const GridRoomController* room : game.World().RoomControllers()) {
        std::vector<std::pair<std::string, Int2>> records;
        for (const auto& unit : room->Data().units.Items()) records.emplace_back(unit->data.id, unit->gridPosition);
        shot.rooms.push_back(std::move(records));
    }
    shot.gold = game.wallet->Gold();
    shot.crystals = game.wallet->Crystal();
    return shot;
}

// Every invariant of a running game.
void ExpectInvariants(const GameSession& game, const std::string& when) {
    EXPECT_FALSE(game.wallet->Gold().IsNegative()) << when;
    EXPECT_GE(game.wallet->Crystal(), 0) << when;
    EXPECT_GE(game.skulls->GetSkullsNumber(), 0) << when;
    EXPECT_GE(game.energy->Energy(), 0) << when;
    EXPECT_LE(game.energy->Energy(), game.energy->MaxEnergyValue()) << when;
    for (const GridRoomController* room : game.World().RoomControllers()) {
        std::set<Int2> taken;
        const GridController* grid = room->GetGridController();
        EXPECT_EQ(room->Data().units.Items().size(), room->UnitsOnFiled().size())
            << when << ": the saved list and the live dolls of room " << room->StartLevel();
        for (const auto& unit : room->Data().units.Items()) {
            EXPECT_NE(grid->FindCellByPosition(unit->gridPosition), nullptr)
                << when << ": " << unit->data.id << " at " << unit->gridPosition.ToString();
            EXPECT_TRUE(taken.insert(unit->gridPosition).second) << when << ": two dolls share a cell";
            EXPECT_TRUE(room->ContainsLevel(unit->level)) << when;
        }
    }
}

// A day in the life of a phone game: the player opens it a dozen times for a
// few minutes of play, taps, swipes, merges and takes boosters, leaves it
// running for a while, sends it to the background or closes it, and comes
// back minutes or hours later. Every return pays the time away; every close
// writes the save and the next start reads it back.
TEST(SoakTest, ADayOfPlayWithSavesAndReloadsKeepsEveryInvariant) {
    TempDataFolder folder("poppet-soak");
    engine::ManualClock clock{engine::ManualClock::DefaultUtcTicks, 0, 0.0};
    engine::ScriptedRandom random{std::make_shared<engine::SystemRandom>(11)};
    SessionRemote remote;
    ScriptedPlayer player(20250101u, kStep);

    const double target = SimulatedSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    const auto wallSeconds = [&wallStart] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    };
    double simulated = 0.0;
    double running = 0.0;
    long long frames = 0;
    int reloads = 0;
    int pauses = 0;
    int merges = 0;
    int chainEnds = 0;

    auto game = std::make_unique<GameSession>(clock, random, remote);
    while (simulated < target) {
        // One session of play: a few minutes with the game on screen.
        engine::Connection mergeCount = game->signals->Subscribe<MergedSignal>(
            std::function<void(const MergedSignal&)>([&merges](const MergedSignal&) { ++merges; }));
        engine::Connection chainCount = game->signals->Subscribe<ChainEndedSignal>(
            std::function<void(const ChainEndedSignal&)>([&chainEnds](const ChainEndedSignal&) { ++chainEnds; }));
        const int dollsAtStart = game->DollCount();
        const int placedAtStart = game->spawn->PlacedSpawns();
        // The player plays a new game through the tutorials: the merge
        // tutorial puts its own two boxes on the field.
        auto tutorialBoxes = [&game] {
            const auto* merge = game->engine.Scenes().ActiveScene()->FindObjectOfType<MergeTutorial>();
            return merge != nullptr ? merge->BoxesPlaced() : 0;
        };
        const int tutorialBoxesAtStart = tutorialBoxes();
        const int mergesAtStart = merges;
        const int chainEndsAtStart = chainEnds;
        const double stretch = player.Seconds(3.0 * 60.0, 15.0 * 60.0);
        // The player acts for the first part and lets the game run on its own after.
        const double activeUntil = stretch * player.Seconds(0.4, 1.0);
        double played = 0.0;
        double nextAction = 0.0;
        double nextCheck = 60.0;
        while (played < stretch) {
            game->Frame(kStep);
            played += kStep;
            ++frames;
            if (played < activeUntil && played >= nextAction) {
                player.Act(*game);
                nextAction = played + player.Seconds(0.5, 2.5);
            }
            if (played >= nextCheck) {
                ExpectInvariants(*game, "at " + std::to_string(static_cast<int>(simulated + played)) + " s");
                const int expected = dollsAtStart + (game->spawn->PlacedSpawns() - placedAtStart) +
                                     (tutorialBoxes() - tutorialBoxesAtStart) - (merges - mergesAtStart);
                EXPECT_GE(game->DollCount(), expected) << "spawns and merges account for every doll";
                EXPECT_LE(game->DollCount(), expected + (chainEnds - chainEndsAtStart));
                nextCheck = played + 60.0;
                if (::testing::Test::HasFailure()) break;
            }
        }
        simulated += played;
        running += played;
        mergeCount.Disconnect();
        chainCount.Disconnect();
        if (::testing::Test::HasFailure()) break;

        // Time away: minutes to a few hours.
        const double away = player.Seconds(20.0 * 60.0, 3.0 * 3600.0);
        simulated += away;
        if (player.Uniform(0, 2) == 0) {
            // The phone sends the game to the background and brings it back.
            game->PauseFor(away);
            ++pauses;
            ExpectInvariants(*game, "after pause " + std::to_string(pauses));
            if (::testing::Test::HasFailure()) break;
            continue;
        }
        // The player closes the game and starts it again later.
        const Snapshot saved = Take(*game);
        game->Quit();
        game.reset();
        clock.Advance(away);
        engine::log::Capture capture;
        game = std::make_unique<GameSession>(clock, random, remote);
        ++reloads;
        EXPECT_TRUE(capture.Errors().empty()) << "reload " << reloads << ": " << capture.Errors().front();
        const Snapshot loaded = Take(*game);
        EXPECT_EQ(loaded.dolls, saved.dolls + game->spawn->PlacedSpawns()) << "reload " << reloads;
        if (game->spawn->PlacedSpawns() == 0) {
            EXPECT_EQ(loaded.rooms, saved.rooms) << "reload " << reloads;
        }
        EXPECT_GE(loaded.gold, saved.gold) << "reload " << reloads;
        EXPECT_EQ(loaded.crystals, saved.crystals) << "reload " << reloads;
        ExpectInvariants(*game, "after reload " + std::to_string(reloads));
        if (::testing::Test::HasFailure()) break;
    }
    const double wall = wallSeconds();
    EXPECT_GT(player.taps, 0);
    EXPECT_GT(player.drags, 0);
    EXPECT_GT(merges, 0);
    EXPECT_GT(reloads, 0);
    EXPECT_TRUE(game->wallet->Gold() > engine::LargeNumber(0.0));
    std::cout << "[soak] simulated " << simulated << " s (" << running << " s on screen, " << frames
              << " frames) in " << wall << " s of wall time: " << simulated / wall << "x overall, " << running / wall
              << "x on screen; " << reloads << " reloads, " << pauses << " pauses, " << merges << " merges, "
              << player.taps << " taps, " << player.swipes << " swipes, gold " << game->wallet->Gold().ToString()
              << ", level " << game->level->PlayerLevel() << "\n";
    ::testing::Test::RecordProperty("simulated_seconds", std::to_string(simulated));
    ::testing::Test::RecordProperty("wall_seconds", std::to_string(wall));
    game.reset();
}

}  // namespace
}  // namespace game::testing
