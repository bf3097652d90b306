/*
 * Keeps the world's rooms as ordered pairs of handle and saved record, beside a set of the same
 * handles and a handle to the current room. Add fills list and set together and Clear empties
 * both, so they stay in step. Handles may give null, so lookups check them before use.
 */
#include "field/world/WorldRooms.h"

#include "field/rooms/GridRoomController.h"
#include "field/world/WorldData.h"

namespace game {

WorldRooms::WorldRooms() = default;

WorldRooms::~WorldRooms() = default;

void WorldRooms::Clear() {
    rooms_.clear();
    roomSet_.clear();
}

void WorldRooms::Add(GridRoomController& room, std::shared_ptr<RoomData> data) {
    rooms_.push_back({room.GetHandle<GridRoomController>(), std::move(data)});
    // Reads the entry just pushed, so it must follow the push.
    roomSet_.insert(rooms_.back().room);
}

std::vector<std::shared_ptr<RoomData>> WorldRooms::Records() const {
    std::vector<std::shared_ptr<RoomData>> rooms;
    for (const Entry& entry : rooms_) rooms.push_back(entry.data);
    return rooms;
}

std::vector<GridRoomController*> WorldRooms::Controllers() const {
    std::vector<GridRoomController*> rooms;
    for (const Entry& entry : rooms_) {
        // Rooms whose handle gives null are left out, so positions here need not match those in
        // Records.
        if (GridRoomController* room = entry.room.Get()) rooms.push_back(room);
    }
    return rooms;
}

GridRoomController* WorldRooms::Current() const { return currentRoom_.Get(); }

bool WorldRooms::IsCurrent(const GridRoomController& room) const { return currentRoom_.Get() == &room; }

bool WorldRooms::MakeCurrent(GridRoomController& room, WorldData& world) {
    if (currentRoom_.Get() == &room) return false;
    currentRoom_ = room.GetHandle<GridRoomController>();
    for (const Entry& entry : rooms_) {
        // The world's record changes only if the room is in the list; the current handle changes
        // either way.
        if (entry.room.Get() == &room) world.currentRoom.Reset(entry.data);
    }
    return true;
}

int WorldRooms::IndexOfCurrent() const {
    for (std::size_t i = 0; i < rooms_.size(); ++i) {
        if (rooms_[i].room == currentRoom_) return static_cast<int>(i);
    }
    // Also the answer after Clear, when the current handle remains but no entry matches it.
    return -1;
}

GridRoomController* WorldRooms::Neighbour(int step,
                                          const std::function<bool(const GridRoomController&)>& plays) const {
    const int count = static_cast<int>(rooms_.size());
    const int index = IndexOfCurrent();
    if (count == 0 || index < 0 || step == 0) return nullptr;
    for (int moved = 1; moved < count; ++moved) {
        // The added count keeps the index from going negative: with 3 rooms, index 0 and step -1,
        // (-1 % 3 + 3) % 3 gives 2. Stopping before a full round means a step of one never comes
        // back to the current room.
        const int next = ((index + step * moved) % count + count) % count;
        GridRoomController* room = rooms_[static_cast<std::size_t>(next)].room.Get();
        if (room != nullptr && plays(*room)) return room;
    }
    return nullptr;
}

bool WorldRooms::AnyUnitDragged() const {
    for (GridRoomController* room : Controllers()) {
        if (room->IsAnyUnitDragged()) return true;
    }
    return false;
}

GridRoomController* WorldRooms::FindRoomForLevel(int level) const {
    for (const Entry& entry : rooms_) {
        GridRoomController* room = entry.room.Get();
        if (room != nullptr && room->ContainsLevel(level)) return room;
    }
    return nullptr;
}

int WorldRooms::StartLevelOfChain(const std::string& chainId) const {
    for (const Entry& entry : rooms_) {
        if (entry.data->chainId == chainId) return entry.data->startLevel;
    }
    return 0;
}

}  // namespace game
