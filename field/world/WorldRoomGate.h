#pragma once

namespace game {

class GridRoomController;
class ProgressManager;
class WorldRooms;

// A room plays once the player has reached the last doll of the room before
// it: the chain of each room ends where the next room's begins. The first
// room always plays. A room whose own chain already has an opened doll past
// its first one (an older save, made when every room played from the start)
// keeps playing. A room that does not play is never current, takes no new
// doll and holds its spawn until it opens.
bool IsRoomOpen(const WorldRooms& rooms, const ProgressManager& progress, const GridRoomController& room);
// Whether the player has reached the room: it is the first, or the last
// doll of the room before it has been opened.
bool IsRoomReached(const WorldRooms& rooms, const ProgressManager& progress, const GridRoomController& room);

}  // namespace game
