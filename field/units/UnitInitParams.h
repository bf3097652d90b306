#pragma once

#include <memory>

#include "data/tables/merge/MergeChainDatabase.h"
#include "data/tables/merge/MergeNodeDatabase.h"
#include "field/units/UnitData.h"

namespace game {

struct RoomData;

// What a room hands a doll it has just created. Row pointers point into the
// game's tables; the records are shared with the room's saved data.
struct UnitInitParams {
    std::shared_ptr<UnitData> data;
    const MergeNodeVo* mergeNodeVo = nullptr;
    // The merge chain of the room: the doll merges along it.
    const MergeChainVo* chain = nullptr;
    std::shared_ptr<const RoomData> roomData;
    // Nothing reads it; kept with the request.
    int level = 0;
    // Give the doll a countdown.
    bool isTimer = false;
    // Length of a new countdown, in seconds.
    float timerSeconds = 0.0f;
};

}  // namespace game
