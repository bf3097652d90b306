#pragma once

#include "data/tables/enums/EGameEventSignalType.h"
#include "data/tables/enums/EGameEventType.h"
#include "engine/json/Record.h"
#include "foundation/collections/ListDictionary.h"
#include "foundation/time/TimerData.h"

#include <cstdint>
#include <string>

namespace game {

// Which game signal a signal counter counts, and the doll level it asks
// for (kinds CreateUnitLevelCount and MergeUnitLevelCount).
struct SignalGameEventData {
    EGameEventSignalType signalType = EGameEventSignalType::None;
    std::int32_t signalParam = 0;
};

POPPET_RECORD(SignalGameEventData, signalType, signalParam)

// The saved state of one game event.
struct GameEventData {
    // Set by the event class when it is initialised.
    EGameEventType type = EGameEventType::None;
    // The countdown of a timer event.
    TimerData timerData;
    // The selector of a signal counter.
    SignalGameEventData signalEventData;
    // Progress.
    std::int32_t value = 0;
    // The goal; seconds for a timer event.
    std::int32_t targetValue = 0;
    // The event's key in the service.
    std::string id;
    // Remove the event when it finishes.
    bool isAutoRemove = true;
    // Removed; dropped from the list at the next update.
    bool isRemoved = false;
    // The owner's text metadata.
    ListDictionary<std::string, std::string> metaList;
};

POPPET_RECORD(GameEventData, type, timerData, signalEventData, value, targetValue, id, isAutoRemove, isRemoved,
              metaList)

}  // namespace game
