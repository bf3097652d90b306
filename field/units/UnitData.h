#pragma once

#include "data/tables/merge/UnitDatabase.h"
#include "engine/json/Record.h"
#include "field/units/EBoxType.h"
#include "field/units/ECharacterState.h"
#include "foundation/geometry/Int2.h"
#include "foundation/time/TimerData.h"

namespace game {

// The saved state of one doll, kept in its room's saved list.
struct UnitData {
    // A copy of the doll's row of the unit table; its id also names the doll's template.
    UnitVo data;
    ECharacterState state = ECharacterState::InBox;
    // World level, counted from 0.
    int level = 0;
    // The coordinate of the cell that holds the doll.
    Int2 gridPosition;
    // The arrival animation has finished once.
    bool isSpawned = false;
    // The doll reacts to the player; false shows it as a dark shadow.
    bool isAvailable = true;
    // The doll carries a running countdown (offer boxes).
    bool isTimer = false;
    // The doll arrived in an offer box (kinds 5 to 10).
    bool isOfferBox = false;
    // A grid cell was added for this doll and goes when it goes.
    bool isHasAllocatedCell = false;
    TimerData timerData;
    EBoxType boxType = EBoxType::None;
};

POPPET_RECORD(UnitData, data, state, level, gridPosition, isSpawned, isAvailable, isTimer, isOfferBox,
              isHasAllocatedCell, timerData, boxType)

}  // namespace game
