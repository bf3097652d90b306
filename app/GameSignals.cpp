/*
 * Builds the signal bus through which the game's modules tell each other about merges, units,
 * rooms, windows, progress and pauses. The installer makes an empty bus, has DeclareGameSignals
 * register every type on it, and only then binds it, so nobody can resolve a bus that is half
 * declared.
 */
#include "app/GameSignals.h"

#include <memory>

#include "economy/boosters/BoostChangedSignal.h"
#include "engine/di/Container.h"
#include "field/signals/RoomSignals.h"
#include "field/signals/UnitOpenedSignal.h"
#include "field/signals/UnitSignals.h"
#include "field/signals/WorldSignals.h"
#include "foundation/analytics/AnalyticsSignal.h"
#include "foundation/signals/DataChangedSignals.h"
#include "foundation/signals/LanguageChangedSignal.h"
#include "foundation/signals/PauseSignals.h"
#include "foundation/signals/ProgressSignals.h"
#include "foundation/signals/WindowSignals.h"

namespace game {

// A new signal type needs a line here before anything fires it or subscribes to it. Put it above
// AnalyticsSignal, which stays last.
void DeclareGameSignals(engine::SignalBus& bus) {
    bus.Declare<MergedSignal>();
    bus.Declare<MergeChainEndedSignal>();
    bus.Declare<UnitSignal>();
    bus.Declare<UnitTappedSignal>();
    bus.Declare<UnitUnboxedSignal>();
    bus.Declare<UnitDataChangedSignal>();
    bus.Declare<UnitSacrificeSignal>();
    bus.Declare<UnitDisappearedSignal>();
    bus.Declare<ChainEndedSignal>();
    bus.Declare<RoomChangedSignal>();
    bus.Declare<RoomDataChangedSignal>();
    bus.Declare<SpawnMaxReachedSignal>();
    bus.Declare<SpawnMaxReleasedSignal>();
    bus.Declare<UnitCreatedSignal>();
    bus.Declare<UnitOpenedSignal>();
    bus.Declare<WorldDataChangedSignal>();
    bus.Declare<WorldEndedSignal>();
    bus.Declare<AllClosedSignal>();
    bus.Declare<DownBarShowedSignal>();
    bus.Declare<DownBarClosedSignal>();
    bus.Declare<BoostChangedSignal>();
    bus.Declare<PlayerProgressChangedSignal>();
    bus.Declare<PlayerExpGainedSignal>();
    bus.Declare<LevelBonusAcceptedSignal>();
    bus.Declare<LanguageChangedSignal>();
    bus.Declare<GamePausedSignal>();
    bus.Declare<GameUnpausedSignal>();
    bus.Declare<SwipeIncomeChangedSingnal>();

    bus.Declare<AnalyticsSignal>();
}

void GameSignalsInstaller::InstallBindings(engine::di::Container& container) {
    // Every install makes a bus of its own, so subscriptions made on one scene's bus don't carry
    // over to the next scene's.
    auto bus = std::make_shared<engine::SignalBus>();
    DeclareGameSignals(*bus);
    // Moving the pointer leaves the container with the only reference held here, so the bus lives
    // on after this method returns.
    container.BindInstance<engine::SignalBus>(std::move(bus));
}

}  // namespace game
