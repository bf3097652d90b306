/*
 * Loads the rooms with the chains played in each and finds a room by its id or by one of its
 * chains.
 */
#include "data/tables/merge/RoomNodeDatabase.h"

#include <algorithm>

#include "data/tables/core/TableParser.h"

namespace game {

const RoomNodeVo* RoomNodeDatabase::GetRoomByChain(std::string_view chainId) const {
    for (const RoomNodeVo& room : data) {
        // A chain listed under two rooms resolves to the earlier one; a room with an empty list
        // never matches.
        if (std::find(room.mergeChains.begin(), room.mergeChains.end(), chainId) != room.mergeChains.end())
            return &room;
    }
    return nullptr;
}

const RoomNodeVo* RoomNodeDatabase::GetRoomById(std::string_view id) const {
    for (const RoomNodeVo& room : data) {
        if (room.id == id) return &room;
    }
    return nullptr;
}

std::vector<RoomNodeVo> RoomNodeDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<RoomNodeVo>(worksheet, KeyColumn(), [](const auto& c, RoomNodeVo& row) {
        row.id = c.cell->text;
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "MergeChains") row.mergeChains = TableParser::ParsePlainList(cell.text);
        });
    });
}

}  // namespace game
