#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "foundation/signals/SignalBase.h"

namespace game {

class GridRoomController;
struct RoomData;
struct WorldData;

// The rooms of the world in world order with their saved records, and which
// of them is current (the one on screen). Making a room current also makes
// it the world record's current room.
class WorldRooms {
public:
    // One room of the world and its saved record.
    struct Entry {
        engine::Handle<GridRoomController> room;
        std::shared_ptr<RoomData> data;
    };
    using RoomSet = std::set<engine::Handle<GridRoomController>, HandleOwnerLess>;

    WorldRooms();
    ~WorldRooms();

    // Forgets every room; the handle of the current one stays.
    void Clear();
    // Takes a new room, last in world order.
    void Add(GridRoomController& room, std::shared_ptr<RoomData> data);

    const std::vector<Entry>& Entries() const { return rooms_; }
    // The rooms, for signals meant for them.
    const RoomSet& Owned() const { return roomSet_; }
    bool Empty() const { return rooms_.empty(); }
    std::size_t Count() const { return rooms_.size(); }
    // The rooms' records in world order.
    std::vector<std::shared_ptr<RoomData>> Records() const;
    // The rooms in world order.
    std::vector<GridRoomController*> Controllers() const;

    GridRoomController* Current() const;
    const engine::Handle<GridRoomController>& CurrentHandle() const { return currentRoom_; }
    bool IsCurrent(const GridRoomController& room) const;
    // Makes the room current and the world's current record its record; false when it already was.
    bool MakeCurrent(GridRoomController& room, WorldData& world);
    // The nearest room in the direction of `step` (+1 on, -1 back),
    // counting round, for which `plays` answers true; null without rooms, a
    // current room or another room that plays.
    GridRoomController* Neighbour(int step, const std::function<bool(const GridRoomController&)>& plays) const;
    // Whether the player holds a doll in any room.
    bool AnyUnitDragged() const;

    // The room whose levels hold a level, or null.
    GridRoomController* FindRoomForLevel(int level) const;
    // The start level of the room that plays a chain; 0 when none does.
    int StartLevelOfChain(const std::string& chainId) const;

private:
    int IndexOfCurrent() const;

    std::vector<Entry> rooms_;
    RoomSet roomSet_;
    engine::Handle<GridRoomController> currentRoom_;
};

}  // namespace game
