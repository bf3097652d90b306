/*
 * Turns a counter's selector into one subscription on the signal bus, which then calls the
 * counter's callback. The bus comes from the container on each Listen call, so the class keeps no
 * connection itself and the caller owns the one returned. Kinds without a level pass every signal
 * on; the two level kinds filter first.
 */
#include "field/gameevents/FieldGameEventSignals.h"

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/signal/SignalBus.h"
#include "field/signals/RoomSignals.h"
#include "field/signals/UnitOpenedSignal.h"
#include "field/signals/UnitSignals.h"

#include <string>
#include <utility>

namespace game {

engine::Connection FieldGameEventSignals::Listen(const SignalGameEventData& selector, std::function<void()> count) {
    engine::SignalBus* bus = container_.TryResolve<engine::SignalBus>();
    // Without a bus the caller still gets a connection, an empty one, and the callback is never
    // run.
    if (bus == nullptr) {
        engine::log::Error("The game event signals have no signal bus; the counter of kind " +
                           std::to_string(static_cast<int>(selector.signalType)) + " counts nothing");
        return {};
    }
    // Copied out because the level lambdas run after this call, when the selector may be gone.
    const int level = selector.signalParam;
    switch (selector.signalType) {
        case EGameEventSignalType::MergeUnitCount:
            return bus->Subscribe<MergedSignal>(std::move(count));
        case EGameEventSignalType::UnboxUnitCount:
            return bus->Subscribe<UnitUnboxedSignal>(std::move(count));
        case EGameEventSignalType::CreateUnitCount:
            return bus->Subscribe<UnitCreatedSignal>(std::move(count));
        case EGameEventSignalType::CreateUnitLevelCount:
            return bus->Subscribe<UnitCreatedSignal>([count = std::move(count), level](const UnitCreatedSignal& s) {
                // The match is exact: with a signalParam of 5, a unit created at level 4 or 6 is
                // not counted.
                if (s.Value().level == level) count();
            });
        case EGameEventSignalType::OpenUnitCount:
            return bus->Subscribe<UnitOpenedSignal>(std::move(count));
        case EGameEventSignalType::MergeUnitLevelCount:
            return bus->Subscribe<MergedSignal>([count = std::move(count), level](const MergedSignal& s) {
                if (s.level == level) count();
            });
        default:
            return {};
    }
}

}  // namespace game
