#pragma once

#include <memory>
#include <vector>

namespace game {

class CellController;
class GridController;
class MergeNodeDatabase;
struct MergeChainVo;
struct MergeNodeVo;
class ResourceDatabase;
struct RoomData;
struct UnitData;

// The saved dolls of a room, checked against its chain, the tables and its
// grid before the room builds them.
struct RoomSavedUnits {
    struct Kept {
        std::shared_ptr<UnitData> data;
        const MergeNodeVo* node = nullptr;
    };
    // The dolls to build, in the saved order; each names a cell of the grid
    // that no other doll takes.
    std::vector<Kept> units;
    // The grid's cells that no kept doll takes, in grid order.
    std::vector<CellController*> freeCells;

    // Repairs the saved list of the room: a doll whose node, chain or template
    // is missing is dropped; a wrong level, an unknown box kind or a saved
    // passing state is set right; a doll without a cell, or sharing one, moves
    // to a spare cell or is dropped when none is left. Each repair is logged.
    static RoomSavedUnits Check(RoomData& data, const MergeChainVo* chain, const MergeNodeDatabase& nodes,
                                const ResourceDatabase* resources, const GridController& grid);
};

}  // namespace game
