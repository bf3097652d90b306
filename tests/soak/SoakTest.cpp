#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>

#include "economy/boosters/BoosterInitParams.h"
#include "engine/log/Log.h"
#include "field/grid/GridController.h"
#include "foundation/gestures/GestureInputs.h"
#include "foundation/signals/PauseSignals.h"
#include "foundation/signals/RoomSignals.h"
#include "foundation/signals/UnitSignals.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/random/SystemRandom.h"
#include "tests/support/GameSession.h"

namespace game::testing {
namespace {

using engine::Vec2;

// The soak's fixed frame step, its simulated length and its wall-clock
// budget (a safety net: the day normally ends well before it).
constexpr double kStep = 0.2;
constexpr double kDefaultSimulatedSeconds = 24.0 * 3600.0;
constexpr double kWallBudgetSeconds = 200.0;

double SimulatedSeconds() {
    if (const char* text = std::getenv("POPPET_SOAK_SECONDS")) {
        const double seconds = std::atof(text);
        if (seconds > 0.0) return seconds;
    }
    return kDefaultSimulatedSeconds;
}

// A player with a finger: taps, swipes, drags equal dolls together, taps
// the spawn button, changes rooms and now and then takes a booster. Every
// gesture goes through the touch router with screen points.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(unsigned seed) : rng_(seed) {}

    void Act(GameSession& game) {
        const int roll = Uniform(0, 99);
        if (roll < 30) {
            TapADoll(game);
        } else if (roll < 45) {
            Swipe(game);
        } else if (roll < 75) {
            MergeAPair(game);
        } else if (roll < 85) {
            game.spawnButton->Tap(false);
        } else if (roll < 92) {
            PressABox(game);
        } else if (roll < 96) {
            game.World().GotoNextRoom();
        } else {
            TakeABooster(game);
        }
    }

    int Uniform(int min, int max) { return std::uniform_int_distribution<int>(min, max)(rng_); }
    double Seconds(double min, double max) { return std::uniform_real_distribution<double>(min, max)(rng_); }

    int taps = 0;
    int swipes = 0;
    int drags = 0;

private:
    Vec2 Screen(const GameSession& game, Vec2 world) const {
        return game.camera->WorldToScreenPoint({world.x, world.y, 0.0f}).XY();
    }
    std::vector<UnitController*> Dolls(GameSession& game, ECharacterState state) {
        std::vector<UnitController*> found;
        for (UnitController* unit : game.CurrentRoom().UnitsOnFiled()) {
            if (unit->IsState(state) && !unit->IsInFlight() && unit->IsRevealed() && !unit->IsDragged()) {
                found.push_back(unit);
            }
        }
        return found;
    }

    void Press(GameSession& game, Vec2 screen) {
        SwipeInput press;
        press.InputId = ++inputId_;
        press.StartPosition = press.PreviousPosition = press.EndPosition = screen;
        game.moves->OnPressed(press);
    }
    void Release(GameSession& game, Vec2 screen) {
        TapInput tap;
        tap.InputId = inputId_;
        tap.PressPosition = tap.ReleasePosition = screen;
        game.moves->OnTapped(tap);
    }
    void DragTo(GameSession& game, Vec2 from, Vec2 to) {
        DragInput drag;
        drag.InputId = inputId_;
        drag.StartPosition = from;
        drag.PreviousPosition = from;
        drag.EndPosition = to;
        game.moves->OnDragged(drag);
    }
    void Lift(GameSession& game, Vec2 from, Vec2 to) {
        DragInput drag;
        drag.InputId = inputId_;
        drag.StartPosition = from;
        drag.PreviousPosition = to;
        drag.EndPosition = to;
        game.moves->OnDragFinished(drag);
    }

    void TapADoll(GameSession& game) {
        std::vector<UnitController*> open = Dolls(game, ECharacterState::Idle);
        if (open.empty()) return;
        const Vec2 at = Screen(game, open[static_cast<std::size_t>(Uniform(0, static_cast<int>(open.size()) - 1))]->Position().XY());
        Press(game, at);
        game.Frame(kStep);
        Release(game, at);
        ++taps;
    }

    void PressABox(GameSession& game) {
        std::vector<UnitController*> boxes = Dolls(game, ECharacterState::InBox);
        if (boxes.empty()) return;
        const Vec2 at = Screen(game, boxes.front()->Position().XY());
        Press(game, at);
        game.Frame(kStep);
        game.Frame(kStep);
        Release(game, at);
    }

    void Swipe(GameSession& game) {
        const FieldRect rect = game.CurrentRoom().ViewRect();
        const float y = rect.position.y + static_cast<float>(Seconds(-0.4, 0.4)) * rect.size.y;
        const Vec2 from = Screen(game, {rect.position.x - rect.size.x * 0.5f, y});
        const Vec2 to = Screen(game, {rect.position.x + rect.size.x * 0.5f, y});
        Press(game, from);
        Vec2 last = from;
        for (int i = 1; i <= 6; ++i) {
            const Vec2 next = Vec2::Lerp(from, to, static_cast<float>(i) / 6.0f);
            DragTo(game, last, next);
            last = next;
            game.Frame(kStep);
        }
        Lift(game, from, to);
        ++swipes;
    }

    void MergeAPair(GameSession& game) {
        std::vector<UnitController*> open = Dolls(game, ECharacterState::Idle);
        for (std::size_t i = 0; i < open.size(); ++i) {
            for (std::size_t j = i + 1; j < open.size(); ++j) {
                if (open[i]->GetLevel() != open[j]->GetLevel()) continue;
                if (!open[i]->GetMergeable().CanMerge(&open[j]->GetMergeable())) continue;
                const Vec2 from = Screen(game, open[i]->Position().XY());
                const Vec2 to = Screen(game, open[j]->Position().XY());
                Press(game, from);
                SwipeInput start;
                start.InputId = inputId_;
                start.StartPosition = start.PreviousPosition = start.EndPosition = from;
                game.moves->OnDragStarted(start);
                game.Frame(kStep);
                DragTo(game, from, to);
                game.Frame(kStep);
                Lift(game, from, to);
                ++drags;
                return;
            }
        }
    }

    void TakeABooster(GameSession& game) {
        static constexpr EBoosterType kinds[] = {EBoosterType::Income,  EBoosterType::SpawnTimerSpeed,
                                                 EBoosterType::AutoMerge, EBoosterType::GoldBooster,
                                                 EBoosterType::SpawnTap,  EBoosterType::ClickBooster};
        BoosterInitParams params;
        params.type = kinds[Uniform(0, 5)];
        params.value = params.type == EBoosterType::SpawnTap ? 1.0f : 2.0f;
        params.time = static_cast<float>(Seconds(60.0, 300.0));
        if (game.boosters->CanAddBooster(params)) game.boosters->AddBooster(params);
    }

    std::mt19937 rng_;
    int inputId_ = 0;
};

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
    ScriptedPlayer player(20250101u);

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
    while (simulated < target && wallSeconds() < kWallBudgetSeconds) {
        // One session of play: a few minutes with the game on screen.
        engine::Connection mergeCount = game->signals->Subscribe<MergedSignal>(
            std::function<void(const MergedSignal&)>([&merges](const MergedSignal&) { ++merges; }));
        engine::Connection chainCount = game->signals->Subscribe<ChainEndedSignal>(
            std::function<void(const ChainEndedSignal&)>([&chainEnds](const ChainEndedSignal&) { ++chainEnds; }));
        const int dollsAtStart = game->DollCount();
        const int placedAtStart = game->spawn->PlacedSpawns();
        const int mergesAtStart = merges;
        const int chainEndsAtStart = chainEnds;
        const double stretch = player.Seconds(3.0 * 60.0, 15.0 * 60.0);
        // The player acts for the first part and lets the game run on its own after.
        const double activeUntil = stretch * player.Seconds(0.4, 1.0);
        double played = 0.0;
        double nextAction = 0.0;
        double nextCheck = 60.0;
        while (played < stretch && wallSeconds() < kWallBudgetSeconds) {
            game->Frame(kStep);
            played += kStep;
            ++frames;
            if (played < activeUntil && played >= nextAction) {
                player.Act(*game);
                nextAction = played + player.Seconds(0.5, 2.5);
            }
            if (played >= nextCheck) {
                ExpectInvariants(*game, "at " + std::to_string(static_cast<int>(simulated + played)) + " s");
                const int expected = dollsAtStart + (game->spawn->PlacedSpawns() - placedAtStart) - (merges - mergesAtStart);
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
    EXPECT_GE(simulated, target) << "the day did not end within " << kWallBudgetSeconds << " s of wall time";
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
