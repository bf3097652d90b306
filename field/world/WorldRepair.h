#pragma once

#include <string>
#include <vector>

#include "data/tables/merge/MergeChainDatabase.h"
#include "data/tables/merge/RoomNodeDatabase.h"
#include "field/world/WorldData.h"

namespace game {

// One room a world holds by the game's data, in world order.
struct PlannedRoom {
    std::string chainId;
    // World level of the chain's first node.
    int startLevel = 0;
    // The world gives the room a spawn countdown (the world's own chains; a
    // room opened at the end of a chain has none).
    bool haveSpawn = true;
};

// The rooms a world of the given node holds: one per chain of the node, in
// order, each starting where the chains before it end; then the rooms opened
// at the ends of chains (the first chain each last room's chain ends with)
// for as long as `savedChainIds` holds them. A chain the data lacks ends the
// plan.
std::vector<PlannedRoom> PlanWorldRooms(const WorldNodeVo& node, const MergeChainDatabase& chains,
                                        const std::vector<std::string>& savedChainIds);

// Brings a saved world's rooms in line with the game's data: the rooms come
// in the planned order with their chain, start level, room row, spawn flag
// and place; a planned room the save lacks is built anew; a saved room no
// plan holds (an unknown chain, a second room of one chain, any surplus) is
// dropped, and each of its dolls moves to the room whose chain holds it (the
// room then finds it a cell, or drops it when none is free). A world whose
// rooms already match is left as it was. Each change is reported as a repair
// of the file being read (see engine::json::ReportRepair); answers how many
// were made.
int RepairWorldRooms(WorldData& world, const std::vector<PlannedRoom>& plan, const MergeChainDatabase& chains,
                     const RoomNodeDatabase& roomNodes, float roomPositionShift);

}  // namespace game
