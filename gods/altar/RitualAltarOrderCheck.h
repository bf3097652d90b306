#pragma once

#include "gods/altar/RitualAltarOrder.h"

#include <cstdint>
#include <string>

namespace game {

// What the altar's order generation can make, to check a saved order against.
struct RitualAltarOrderLimits {
    // The longest ritual of the tables (whole seconds).
    std::int64_t longestRitualSec = 0;
    // The highest doll level an order asks for; 0: not known.
    int topUnitLevel = 0;
    // The most skulls an order asks for.
    int mostSkulls = 0;
    // The most loot of one reward good, and the most goddess levels a reward adds.
    std::uint32_t mostLoot = 0;
    int mostGoddessLevels = 0;
    // Local-clock ticks now: no order starts later.
    std::int64_t nowTicks = 0;
};

// Why a saved order is none the generation could have made (a span below 0
// or past the tables', a start after now, a cost below 0, asked goods or
// rewards outside the tables' ranges or of a kind no order holds); empty
// when it could be.
std::string RitualAltarOrderProblem(const RitualAltarOrderData& order, const RitualAltarOrderLimits& limits);

}  // namespace game
