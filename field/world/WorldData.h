#pragma once

#include <optional>

#include "data/tables/merge/WorldNodeDatabase.h"
#include "engine/json/Record.h"
#include "field/core/SharedRecords.h"
#include "field/rooms/RoomData.h"

namespace game {

// The saved world: its node, its rooms in world order, the current room
// (stored as a full copy of that room's record, and found again by its chain
// after loading) and the spawn level, which nothing sets.
struct WorldData {
    WorldNodeVo node;
    // Absent until the world is first built.
    std::optional<SharedRecordList<RoomData>> rooms;
    SharedRecord<RoomData> currentRoom;
    int spawnLevel = 0;
};

POPPET_RECORD(WorldData, node, rooms, currentRoom, spawnLevel)

}  // namespace game
