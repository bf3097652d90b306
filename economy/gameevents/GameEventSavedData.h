#pragma once

#include "economy/gameevents/GameEventData.h"
#include "engine/json/Record.h"

#include <vector>

namespace game::gameevent {

// The content of the file "Game event saved data": every event's record.
struct SavedData {
    std::vector<GameEventData> eventDataset;
};

POPPET_RECORD(SavedData, eventDataset)

}  // namespace game::gameevent
