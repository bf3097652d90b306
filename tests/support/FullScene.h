#pragma once

#include "engine/io/FileWriteQueue.h"
#include "engine/log/Log.h"
#include "engine/random/SystemRandom.h"
#include "engine/time/Clock.h"
#include "field/rooms/GridRoomController.h"
#include "field/rooms/SpawnUnitContext.h"
#include "tests/support/GameSession.h"
#include "tests/support/TempDataFolder.h"

// The full game scene of the frame benchmarks and of the frame tests, in a
// data folder of its own: three rooms of open dolls at their largest grids
// (105 dolls), the spawn countdowns owed so they keep their rooms full, the
// idle-income wave tapping the current room with its floating texts rising,
// and five timed boosters running down. Nothing here depends on the test
// framework, so the benchmarks use it too.
namespace game::testing {

class FullScene {
public:
    // The seconds of play that bring the scene to its steady state: every
    // countdown came due and the wave ran a few times, so the pools and the
    // lists have their size.
    static constexpr double kSettleSeconds = 30.0;

    explicit FullScene(const char* folderPrefix = "poppet-full-scene") : folder(folderPrefix) { Fill(session); }

    // Fills a session's world as the full scene's.
    static void Fill(GameSession& session) {
        session.energy->AddEnergyNoRestrictions(1000000);
        for (int r = 0; r < 3; ++r) {
            GridRoomController& room = session.Room(r);
            while (room.CanUpgradeGrid()) room.UpgradeGrid();
            int i = 0;
            while (room.ExistFreeCell()) {
                room.SpawnUnit(SpawnUnitContext(room.StartLevel() + (i++ % 12), {}, EBoxType::None, false));
            }
        }
        session.Boost(EBoosterType::Income, 1.5f, 1.0e7f);
        session.Boost(EBoosterType::AutoIncome, 2.0f, 1.0e7f);
        session.Boost(EBoosterType::SpawnTimerSpeed, 1.2f, 1.0e7f);
        session.Boost(EBoosterType::SwipeIncome, 1.1f, 1.0e7f);
        session.Boost(EBoosterType::GiftBoxChance, 0.1f, 1.0e7f);
    }

    // Plays the scene into its steady state.
    void Settle() { session.Run(kSettleSeconds); }
    void Frame() { session.Frame(); }

    // The files are written as the shipped game writes them: in the background.
    struct BackgroundWrites {
        BackgroundWrites() { engine::io::FileWriteQueue::Shared().SetBackground(true); }
        ~BackgroundWrites() { engine::io::FileWriteQueue::Shared().SetBackground(false); }
        BackgroundWrites(const BackgroundWrites&) = delete;
        BackgroundWrites& operator=(const BackgroundWrites&) = delete;
    };

    BackgroundWrites backgroundWrites;
    bool quiet = SilenceConsoleLog();
    TempDataFolder folder;
    engine::ManualClock clock{engine::ManualClock::DefaultUtcTicks, 0, 0.0};
    engine::SystemRandom random{11};
    SessionRemote remote;
    GameSession session{clock, random, remote, {}, true};
};

}  // namespace game::testing
