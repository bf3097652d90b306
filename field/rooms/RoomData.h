#pragma once

#include <cstdint>
#include <string>

#include "data/tables/merge/RoomNodeDatabase.h"
#include "engine/json/Record.h"
#include "field/core/SharedRecords.h"
#include "field/core/Vector3Data.h"
#include "field/units/UnitData.h"
#include "foundation/ranges/IntRange.h"

namespace game {

// The saved state of one room inside the world's saved data. Its dolls'
// records are shared with the dolls themselves, so the list always holds the
// live state.
struct RoomData {
    // A copy of the room's row.
    RoomNodeVo node;
    // The room's dolls, in spawn order.
    SharedRecordList<UnitData> units;
    // World level of the chain's first node.
    int startLevel = 0;
    // [startLevel, startLevel + chain length); rebuilt at every initialisation.
    IntRange levelRange;
    // Number of cells of the room's grid.
    int currentLevel = 0;
    std::string chainId;
    // The room's place in the world.
    Vector3Data position;
    // The world gives the room a spawn countdown.
    bool haveSpawn = false;
    // UTC ticks from which the room's gift can be taken; 0 when never set.
    std::int64_t timeToReceiveGift = 0;
    // Cells bought; nothing buys cells.
    int numberOfPurchasedCells = 0;
};

POPPET_RECORD(RoomData, node, units, startLevel, levelRange, currentLevel, chainId, position, haveSpawn,
              timeToReceiveGift, numberOfPurchasedCells)

}  // namespace game
