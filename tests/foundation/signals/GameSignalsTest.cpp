/*
 * Checks the set of signals the game declares on its bus and the records those signals carry. One
 * function declares them all in a fixed order, and an installer binds a bus on which that has been
 * done. The remaining test builds signals and records directly, without a bus, and reads their
 * fields back.
 */
#include "app/GameSignals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "foundation/analytics/AnalyticsSignal.h"
#include "foundation/signals/DataChangedSignals.h"
#include "foundation/signals/LanguageChangedSignal.h"
#include "foundation/signals/PauseSignals.h"
#include "foundation/signals/ProgressSignals.h"
#include "field/signals/UnitOpenedSignal.h"
#include "economy/boosters/BoostChangedSignal.h"
#include "tests/data/remote/RemoteConfigSignal.h"
#include "field/signals/UnitSignals.h"
#include "foundation/signals/WindowSignals.h"

namespace game {
namespace {

TEST(GameSignals, AreDeclaredInTheirFixedOrderWithAnalyticsLast) {
    engine::SignalBus bus;
    DeclareGameSignals(bus);

    const std::vector<std::string> expected = {
        "game::MergedSignal",          "game::MergeChainEndedSignal",      "game::UnitSignal",
        "game::UnitTappedSignal",      "game::UnitUnboxedSignal",          "game::UnitDataChangedSignal",
        "game::UnitSacrificeSignal",   "game::UnitDisappearedSignal",      "game::ChainEndedSignal",
        "game::RoomChangedSignal",     "game::RoomDataChangedSignal",      "game::SpawnMaxReachedSignal",
        "game::SpawnMaxReleasedSignal", "game::UnitCreatedSignal",         "game::UnitOpenedSignal",
        "game::WorldDataChangedSignal", "game::WorldEndedSignal",          "game::AllClosedSignal",
        "game::DownBarShowedSignal",   "game::DownBarClosedSignal",        "game::BoostChangedSignal",
        "game::PlayerProgressChangedSignal", "game::PlayerExpGainedSignal", "game::LevelBonusAcceptedSignal",
        "game::LanguageChangedSignal", "game::GamePausedSignal",           "game::GameUnpausedSignal",
        "game::SwipeIncomeChangedSingnal", "game::AnalyticsSignal",
    };
    // Vectors compare by order and length, so a new signal must be added above at its exact
    // position, and the count of 29 in the installer test must follow.
    EXPECT_EQ(bus.DeclaredNames(), expected);
    // This signal type exists but is not part of the game's set.
    EXPECT_FALSE(bus.IsDeclared<RemoteConfigSignal>());
}

TEST(GameSignals, InstallerBindsOneBusWithTheSignalsDeclared) {
    engine::di::Container container;
    GameSignalsInstaller installer;
    container.Install(installer);

    engine::SignalBus& bus = container.Resolve<engine::SignalBus>();
    // Resolving twice must give the same object; otherwise senders and listeners could end up on
    // different buses.
    EXPECT_EQ(&bus, &container.Resolve<engine::SignalBus>());
    EXPECT_EQ(bus.DeclaredCount(), 29u);
    EXPECT_TRUE(bus.IsDeclared<LanguageChangedSignal>());
}

TEST(GameSignals, RecordsKeepTheirFieldsWhateverTheConstructorOrder) {
    // The tapped record takes isBox before isAuto.
    const UnitTappedData tapped(3, engine::Vec2(1.5f, -2.0f), Int2(4, 5), /*isBox*/ true, /*isAuto*/ false);
    EXPECT_EQ(tapped.level, 3);
    EXPECT_EQ(tapped.position, engine::Vec2(1.5f, -2.0f));
    EXPECT_EQ(tapped.cellPosition, Int2(4, 5));
    // The two flags have opposite values, so swapping them in the constructor would show up here.
    EXPECT_TRUE(tapped.isBox);
    EXPECT_FALSE(tapped.isAuto);

    // Binding the temporary to a const reference keeps it alive until the end of the test.
    const IDataChangedSignal& changed = RoomDataChangedSignal(true);
    EXPECT_TRUE(changed.IncomeChanged());
    EXPECT_FALSE(WorldDataChangedSignal(false).IncomeChanged());

    // The timestamp does not fit in 32 bits and must come back unchanged.
    const GameUnpausedSignal unpaused(621355968000000000, TimeSpan(600'000'000));
    EXPECT_EQ(unpaused.PauseTimestamp(), 621355968000000000);
    EXPECT_EQ(unpaused.PauseTime().count(), 600'000'000);
}

}  // namespace
}  // namespace game
