#pragma once

#include <string>

#include "field/rooms/RoomData.h"

namespace game {

// The name a room goes by in logged messages: its node id, or its chain id.
inline std::string RoomName(const RoomData& data) { return data.node.id.empty() ? data.chainId : data.node.id; }

}  // namespace game
