/*
 * Tests the spawn service in a full session: countdowns run per room, and a finished one places a
 * doll and costs one energy. If the room is closed or full, the countdown keeps the spawn as owed
 * in needSpawn and pays it once there is a place. Tests set remote values, boosters or energy,
 * then move time by running frames, firing a signal or calling the offline catch-up, and count the
 * dolls in each room. Several tests finish a countdown by hand to get a spawn without waiting.
 */
#include <gtest/gtest.h>

#include "economy/boosters/BoosterInitParams.h"
#include "engine/log/Log.h"
#include "foundation/signals/PauseSignals.h"
#include "tests/support/GameSessionTest.h"

namespace game::testing {
namespace {

// Dolls in each room, in world order.
std::vector<int> DollsPerRoom(const GameSession& game) {
    std::vector<int> counts;
    for (const GridRoomController* room : game.World().RoomControllers()) {
        counts.push_back(static_cast<int>(room->UnitsOnFiled().size()));
    }
    return counts;
}

class SpawnServiceTest : public GameSessionTest {
protected:

    // Adds a booster of the type and value with no end.
    void Boost(EBoosterType type, float value) { ASSERT_FALSE(session->Boost(type, value).empty()); }
};

TEST_F(SpawnServiceTest, EveryRoomSpawnsItsFirstDollAfterTenSecondsAndEveryTenSecondsAfter) {
    GameSession& game = Start();
    // Rooms that are not open would hold their spawns, and the three counts would not rise
    // together.
    game.OpenEveryRoom();
    ASSERT_EQ(game.spawn->Timers().size(), 3u);
    EXPECT_EQ(DollsPerRoom(game), (std::vector<int>{0, 0, 0}));
    game.Run(9.9);
    EXPECT_EQ(DollsPerRoom(game), (std::vector<int>{0, 0, 0}));
    // The checks sit 0.1 s to either side of the ten-second mark, so small frame errors do not
    // decide the result.
    game.Run(0.2);
    EXPECT_EQ(DollsPerRoom(game), (std::vector<int>{1, 1, 1}));
    game.Run(10.0);
    EXPECT_EQ(DollsPerRoom(game), (std::vector<int>{2, 2, 2}));
    for (const UnitController* unit : game.Room(0).UnitsOnFiled()) {
        EXPECT_EQ(unit->GetBoxType(), EBoxType::Common) << "a new game has only level 0 unlocked: no gifts";
        EXPECT_EQ(unit->GetLevel(), 0);
    }
    // Three rooms with two spawns each make six.
    EXPECT_EQ(game.energy->Energy(), game.energy->MaxEnergyValue() - 6) << "every spawn costs one energy";
}

// A room the player has not reached takes no doll: its countdown holds the
// spawn, which costs no energy, until the room opens; then the doll comes.
TEST_F(SpawnServiceTest, ARoomNotReachedHoldsItsSpawnWithoutEnergyUntilItOpens) {
    GameSession& game = Start();
    const int energy = game.energy->Energy();
    game.Run(10.1);
    EXPECT_EQ(DollsPerRoom(game), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(game.energy->Energy(), energy - 1) << "only the spawn that was placed is paid";
    EXPECT_TRUE(game.spawn->Timers()[1]->needSpawn);
    game.OpenEveryRoom();
    EXPECT_EQ(DollsPerRoom(game), (std::vector<int>{1, 1, 1})) << "the held spawns come as the rooms open";
    // One energy for the doll placed at first and two for the held dolls, paid when they were
    // placed.
    EXPECT_EQ(game.energy->Energy(), energy - 3);
}

TEST_F(SpawnServiceTest, ALongerSpawnTimeSlowsEveryCountdownAlike) {
    remote.longs["spawn_time"] = 20;
    GameSession& game = Start();
    game.OpenEveryRoom();
    // Ten points over 20 seconds make half a point per second, so the first spawn comes between
    // 19.9 and 20.1 s.
    EXPECT_FLOAT_EQ(game.spawn->SpeedOfCompletion(), 0.5f);
    game.Run(19.9);
    EXPECT_EQ(DollsPerRoom(game), (std::vector<int>{0, 0, 0}));
    game.Run(0.2);
    EXPECT_EQ(DollsPerRoom(game), (std::vector<int>{1, 1, 1}));
}

TEST_F(SpawnServiceTest, UnusableRemoteValuesFallBackToTheirDefaults) {
    remote.longs["spawn_time"] = 0;
    remote.longs["spawn_points"] = -3;
    // Capturing begins before Start, so errors logged while the game starts are caught too.
    engine::log::Capture capture;
    GameSession& game = Start();
    game.OpenEveryRoom();
    EXPECT_EQ(game.spawn->SpawnTime(), SpawnService::kDefaultSpawnTime);
    EXPECT_EQ(game.spawn->SpawnPoints(), SpawnService::kDefaultSpawnPoints);
    // Zero and negative values must not stop the countdown: with the defaults the first spawn
    // still comes at ten seconds.
    game.Run(10.1);
    EXPECT_EQ(DollsPerRoom(game), (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "\"spawn_time\" 0"));
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "\"spawn_points\" -3"));
}

// The first unit of force covers only the rest of the point in progress, and further units cover
// whole points: with force 3, 2.5 goes to 3, then 4, then 5.
TEST_F(SpawnServiceTest, ATapCompletesThePointInProgress) {
    struct Case {
        long long tapForce;
        float fill;
        float expectedFill;
    };
    const Case cases[] = {
        {1, 0.34f, 0.4f},  // 3.4 of 10 points: the tap covers 0.6
        {1, 0.0f, 0.1f},   // a whole point
        {0, 0.34f, 0.34f}, // no force and no booster: nothing
        {3, 0.25f, 0.5f},  // 2.5 points reach 5
    };
    for (const Case& c : cases) {
        remote.longs["spawn_tap_force"] = c.tapForce;
        GameSession& game = Start();
        SpawnTimer& timer = *game.spawn->Timers().front();
        timer.timer.Init(10.0f);
        // Sets the starting fill by advancing a ten-point countdown; a fill of 0.34 is 3.4 points.
        timer.timer.Update(static_cast<double>(c.fill) * 10.0);
        game.spawn->OnButtonTapped(10.0f);
        EXPECT_NEAR(timer.timer.TimerFillAmount(), c.expectedFill, 1e-4) << "force " << c.tapForce << " fill " << c.fill;
    }
}

TEST_F(SpawnServiceTest, TheSpawnButtonPushesTheCurrentRoomOnly) {
    GameSession& game = Start();
    // Ten taps of one point each cover the whole countdown without any time passing. The counter
    // back at 10 shows that it started again.
    for (int i = 0; i < 10; ++i) game.spawnButton->Tap(false);
    EXPECT_EQ(DollsPerRoom(game), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(game.spawnButton->Counter(), 10);
}

// The number of countdowns covered is rounded to the nearest whole, with halves going to the even
// number: 0.5 gives 0, 2.5 gives 2 and 3.5 gives 4. Time is left over only when the rounding goes
// down.
TEST_F(SpawnServiceTest, AnAbsenceSpawnsOnePerRoomForEveryCountdownItCovers) {
    struct Case {
        double seconds;
        int spawnsPerRoom;
        float fillAfter;
    };
    // 2.5 countdowns round to 2 and leave 5 s; 3.5 round to 4 and leave nothing.
    const Case cases[] = {{25.0, 2, 0.5f}, {35.0, 4, 0.0f}, {5.0, 0, 0.5f}};
    for (const Case& c : cases) {
        GameSession& game = Start();
        game.OpenEveryRoom();
        // Puts the countdowns at the start of ten points, so the expected fill comes from the
        // absence alone.
        for (const auto& timer : game.spawn->Timers()) timer->timer.Init(10.0f);
        game.signals->Fire(GameUnpausedSignal(0, SpanFromSeconds(c.seconds)));
        EXPECT_EQ(DollsPerRoom(game), std::vector<int>(3, c.spawnsPerRoom)) << c.seconds << " s away";
        EXPECT_NEAR(game.spawn->Timers().front()->timer.TimerFillAmount(), c.fillAfter, 1e-4) << c.seconds;
    }
}

TEST_F(SpawnServiceTest, AnAbsenceWithoutEnergyOrAfterItRunsOutSpawnsNoMore) {
    GameSession& game = Start();
    game.OpenEveryRoom();
    game.energy->SpendEnergy(game.energy->Energy());
    // A hundred seconds cover ten countdowns, yet without energy no doll is placed.
    game.spawn->SpawnOfflineUnits(100.0);
    EXPECT_EQ(game.DollCount(), 0);

    game.energy->AddEnergy(3);
    // The same absence would give ten rounds, but three energy pay for a single round of three
    // rooms.
    game.spawn->SpawnOfflineUnits(100.0);
    EXPECT_EQ(game.DollCount(), 3) << "one round of three rooms spends the three energy";
    EXPECT_EQ(game.energy->Energy(), 0);
}

TEST_F(SpawnServiceTest, ALongAbsenceStopsWhenEveryRoomIsFull) {
    GameSession& game = Start();
    game.OpenEveryRoom();
    // Enough energy that free cells, not energy, set the limit.
    game.energy->AddEnergyNoRestrictions(100000);
    int cells = 0;
    for (const GridRoomController* room : game.World().RoomControllers()) cells += room->CellsCount();
    const int before = game.energy->Energy();
    // A month away at a countdown of one point: far more rounds than cells.
    remote.longs["spawn_points"] = 1;
    // At one point per second a month makes 2592000 rounds, far too many to walk through if the
    // catch-up did not stop early.
    remote.longs["spawn_time"] = 1;
    game.spawn->SpawnOfflineUnits(30.0 * 24 * 3600);
    EXPECT_EQ(game.DollCount(), cells);
    // The allowance of three leaves one further payment per room beyond the cells that were
    // filled.
    EXPECT_LE(before - game.energy->Energy(), cells + 3) << "the catch-up stops once nothing more can be placed";
    // With no cell left, every countdown ends up owing a spawn.
    for (const auto& timer : game.spawn->Timers()) EXPECT_TRUE(timer->needSpawn);
}

TEST_F(SpawnServiceTest, ReopeningTheGameCatchesUpTheTimeAway) {
    {
        GameSession& game = Start();
        game.OpenEveryRoom();
        game.Run(1.0);
        game.Quit();
        // The first session must be gone before the clock moves and the next one loads what it
        // left.
        session.reset();
    }
    clock.Advance(24.0);
    GameSession& game = Start();
    // The 24 seconds away are 2.4 countdowns of ten seconds: two dolls per room, and the remaining
    // 4 s appear as a fill of 0.4. The second played before quitting does not add to that fill.
    EXPECT_EQ(DollsPerRoom(game), (std::vector<int>{2, 2, 2}));
    EXPECT_NEAR(game.spawn->Timers().front()->timer.TimerFillAmount(), 0.4f, 0.01f);
}

TEST_F(SpawnServiceTest, AFullRoomOwesItsSpawnAndPaysItWhenACellFrees) {
    GameSession& game = Start();
    game.energy->AddEnergyNoRestrictions(1000);
    GridRoomController& room = game.Room(0);
    const int cells = room.CellsCount();
    SpawnTimer& timer = *game.spawn->Timers().front();
    // Each forced finish places one doll, so as many finishes as cells fill the room.
    for (int i = 0; i < cells; ++i) timer.timer.SetFinished();
    ASSERT_FALSE(room.ExistFreeCell());
    // A one-point countdown falls due within the 1.1 s run and finds the room full, so it becomes
    // an owed spawn.
    timer.timer.Init(1.0f);
    game.Run(1.1);
    EXPECT_TRUE(timer.needSpawn);
    EXPECT_TRUE(game.spawnButton->IsRoomFull());
    const int energyBefore = game.energy->Energy();
    game.Run(5.0);
    EXPECT_EQ(game.energy->Energy(), energyBefore) << "an owed countdown does not fire again";

    // Freeing a cell is enough to trigger the owed spawn: the checks below pass without another
    // frame.
    room.DeleteUnit(*room.UnitsOnFiled().front());
    EXPECT_FALSE(timer.needSpawn);
    EXPECT_FALSE(game.spawnButton->IsRoomFull());
    EXPECT_EQ(static_cast<int>(room.UnitsOnFiled().size()), cells) << "the owed doll spawned at once";
    EXPECT_FLOAT_EQ(timer.timer.TimerFillAmount(), 0.0f) << "and the countdown restarted";
}

// A booster lifts the last room's top doll past every chain: the doll comes
// at the highest level a room takes instead of being lost.
TEST_F(SpawnServiceTest, ALevelRaisedPastEveryRoomComesDownToTheHighestARoomTakes) {
    GameSession& game = Start();
    game.OpenEveryRoom();
    SpawnTimer& last = *game.spawn->Timers().back();
    GridRoomController* room = game.World().RoomControllers().back();
    int top = room->StartLevel();
    while (room->ContainsLevel(top + 1)) ++top;
    ASSERT_EQ(game.World().FindRoomForLevel(top + 1), nullptr);
    // Makes the countdown ask for the room's top level, so that the booster's one extra level
    // belongs to no room.
    last.startLevel = top;
    Boost(EBoosterType::PuppetBooster, 1.0f);
    engine::log::Capture capture;
    const auto before = room->UnitsOnFiled().size();
    const int energy = game.energy->Energy();
    last.timer.SetFinished();
    // The spawn must be neither counted as lost nor logged as an error; it costs one energy like
    // an ordinary one.
    EXPECT_EQ(game.spawn->LostSpawns(), 0);
    EXPECT_TRUE(capture.Errors().empty());
    ASSERT_EQ(room->UnitsOnFiled().size(), before + 1);
    EXPECT_EQ(room->UnitsOnFiled().back()->GetLevel(), top);
    EXPECT_EQ(game.energy->Energy(), energy - 1);
}

// The box booster is capped by the current room's unlocked level: a higher
// room's countdown keeps at least its own level.
TEST_F(SpawnServiceTest, ABoxBoosterNeverLowersAHigherRoomsDoll) {
    GameSession& game = Start();
    Boost(EBoosterType::Box, 3.0f);
    const SpawnTimer& last = *game.spawn->Timers().back();
    // The case is only met when the last room starts above the unlocked level; otherwise the cap
    // could not lower its doll.
    ASSERT_GT(last.startLevel, game.World().GetMaxUnitUnlockedLevel());
    EXPECT_EQ(game.spawn->GetSpawnLevel(&last, false), last.startLevel);
}

// Each block starts the game anew and tries one booster, so its expected dolls and fills are
// counted from empty rooms.
TEST_F(SpawnServiceTest, BoostersChangeTheCountdownsAndTheDolls) {
    {
        GameSession& game = FreshStart();
        game.OpenEveryRoom();
        Boost(EBoosterType::ClickBooster, 1.0f);
        EXPECT_EQ(game.spawn->SpawnPoints(), 5);
        remote.longs["spawn_points"] = 11;
        // Ten points became 5, and 11 also gives 5, so half of an odd number is rounded down.
        EXPECT_EQ(game.spawn->SpawnPoints(), 5);
        EXPECT_EQ(DollsPerRoom(game), (std::vector<int>{1, 0, 0})) << "the current countdown ends with the booster";
    }
    // Removes the 11 points set above, which would otherwise lengthen the countdowns of the blocks
    // that follow.
    remote.longs.clear();
    {
        GameSession& game = FreshStart();
        game.OpenEveryRoom();
        Boost(EBoosterType::Spawn, 1.0f);
        EXPECT_EQ(DollsPerRoom(game), (std::vector<int>{1, 1, 1})) << "every countdown ends at once";
        EXPECT_EQ(game.spawn->SpawnPoints(), 1) << "the boosted spawn time";
        // The boosted countdown is one point long, so just over a second brings the next doll to
        // each room.
        game.Run(1.05);
        EXPECT_EQ(DollsPerRoom(game), (std::vector<int>{2, 2, 2}));
    }
    {
        GameSession& game = FreshStart();
        game.OpenEveryRoom();
        game.Run(3.0);
        Boost(EBoosterType::SpawnTimer, 6.0f);
        // The booster takes 6 of the ten points away. Three of the remaining 4 are already
        // covered, so one second is left: no doll after 0.95 s, one after 1.05 s.
        EXPECT_FLOAT_EQ(game.spawn->TargetPoints(), 4.0f);
        game.Run(0.95);
        EXPECT_EQ(DollsPerRoom(game), (std::vector<int>{0, 0, 0})) << "the three points covered still count";
        game.Run(0.1);
        EXPECT_EQ(DollsPerRoom(game), (std::vector<int>{1, 1, 1}));
    }
    {
        GameSession& game = FreshStart();
        game.OpenEveryRoom();
        Boost(EBoosterType::SpawnTap, 2.0f);
        game.spawnButton->Tap(false);
        // A tap covers one point without the booster and two more with it, so 3 of ten points are
        // filled.
        EXPECT_NEAR(game.spawn->Timers().front()->timer.TimerFillAmount(), 0.3f, 1e-4);
    }
    {
        GameSession& game = FreshStart();
        game.OpenEveryRoom();
        Boost(EBoosterType::SpawnTimerSpeed, 2.0f);
        // At double speed ten points take five seconds.
        game.Run(5.1);
        EXPECT_EQ(DollsPerRoom(game), (std::vector<int>{1, 1, 1}));
    }
    {
        GameSession& game = FreshStart();
        game.OpenEveryRoom();
        Boost(EBoosterType::PuppetBooster, 1.0f);
        game.Run(10.1);
        for (GridRoomController* room : game.World().RoomControllers()) {
            EXPECT_EQ(room->UnitsOnFiled().front()->GetLevel(), room->StartLevel() + 1);
        }
        // Without a countdown the level starts from 0, and the booster lifts it to 1.
        EXPECT_EQ(game.spawn->GetSpawnLevel(nullptr, true), 1);
    }
    {
        GameSession& game = FreshStart();
        game.OpenEveryRoom();
        Boost(EBoosterType::SpawnAutoTap, 0.5f);
        EXPECT_FLOAT_EQ(game.spawn->AutoTapSeconds(), 0.5f);
        game.Run(2.0);
        // An automatic tap every half second, each completing the point in
        // progress: the fifth, at 2 s, has just reached the fourth point.
        const float fill = game.spawn->Timers().front()->timer.TimerFillAmount();
        EXPECT_GE(fill, 0.4f);
        EXPECT_LE(fill, 0.5f);
        // Two seconds of plain running cover 2 of ten points, so automatic taps went to the
        // current room only.
        EXPECT_NEAR(game.spawn->Timers()[1]->timer.TimerFillAmount(), 0.2f, 0.01f) << "other rooms are not tapped";
    }
}

TEST_F(SpawnServiceTest, GiftsComeOnlyWithHigherLevelsUnlocked) {
    GameSession& game = Start();
    game.World().GetProgressManager().OpenUnit("Doll-02");
    game.World().GetProgressManager().OpenUnit("Doll-03");
    // Gifts need a higher level than 0 unlocked; this confirms that opening the two dolls had that
    // effect before the draw is tested.
    ASSERT_GE(game.World().GetMaxUnitUnlockedLevel(), 1);
    Boost(EBoosterType::GiftBoxChance, 1.0f);
    random.PushFloat(0.0f);  // the gift draw
    SpawnTimer& first = *game.spawn->Timers().front();
    // The draw happens as the countdown finishes, so the roll has to be queued before this line.
    first.timer.SetFinished();
    ASSERT_EQ(game.Room(0).UnitsOnFiled().size(), 1u);
    EXPECT_EQ(game.Room(0).UnitsOnFiled().front()->GetBoxType(), EBoxType::Gift);
}

TEST_F(SpawnServiceTest, WithoutEnergyTheCountdownsStandAndAManualTapOpensNothingHere) {
    GameSession& game = Start();
    game.energy->SpendEnergy(game.energy->Energy());
    const float fill = game.spawn->Timers().front()->timer.TimerFillAmount();
    // Long enough for two countdowns, yet without energy the fill does not move at all.
    game.Run(20.0);
    EXPECT_EQ(game.DollCount(), 0);
    EXPECT_FLOAT_EQ(game.spawn->Timers().front()->timer.TimerFillAmount(), fill);
    game.spawnButton->Tap(false);
    // The manual tap adds no point either, as the fill is still the one read at the start.
    EXPECT_FLOAT_EQ(game.spawn->Timers().front()->timer.TimerFillAmount(), fill);
}

}  // namespace
}  // namespace game::testing
