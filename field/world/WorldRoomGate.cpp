/*
 * Decides whether a room may play, from its place in the world and the dolls the progress has
 * opened. IsRoomOpen asks IsRoomReached first and falls back on the room's own chain.
 */
#include "field/world/WorldRoomGate.h"

#include <cstddef>

#include "data/tables/merge/MergeChainDatabase.h"
#include "field/progress/ProgressManager.h"
#include "field/rooms/GridRoomController.h"
#include "field/world/WorldRooms.h"

namespace game {

bool IsRoomReached(const WorldRooms& rooms, const ProgressManager& progress, const GridRoomController& room) {
    const auto& entries = rooms.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].room.Get() != &room) continue;
        if (i == 0) return true;
        const GridRoomController* before = entries[i - 1].room.Get();
        // With no chain to finish before it, the room has nothing to wait for and counts as
        // reached.
        if (before == nullptr || before->Chain() == nullptr || before->Chain()->nodes.empty()) return true;
        return progress.IsUnitOpened(before->Chain()->nodes.back());
    }
    // A room the world does not hold is not played.
    return false;
}

bool IsRoomOpen(const WorldRooms& rooms, const ProgressManager& progress, const GridRoomController& room) {
    if (IsRoomReached(rooms, progress, room)) return true;
    bool held = false;
    for (const WorldRooms::Entry& entry : rooms.Entries()) held = held || entry.room.Get() == &room;
    if (!held) return false;
    const MergeChainVo* chain = room.Chain();
    if (chain == nullptr) return false;
    // Starts at 1 because WorldRoomRecords::BuildNew opens the first doll of its chains at once,
    // so that one proves no play.
    for (std::size_t node = 1; node < chain->nodes.size(); ++node) {
        if (progress.IsUnitOpened(chain->nodes[node])) return true;
    }
    return false;
}

}  // namespace game
