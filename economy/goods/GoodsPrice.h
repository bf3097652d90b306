#pragma once

#include "economy/goods/GameResourceLinks.h"
#include "engine/bignum/LargeNumber.h"

#include <cstdint>
#include <map>

namespace game {

// What a list of goods takes from the player, summed kind by kind, so that
// the whole list can be tested before anything of it is spent.
struct GoodsPrice {
    engine::LargeNumber gold;
    std::int64_t crystals = 0;
    std::int64_t skulls = 0;
    // Skill points by god, counted from 0.
    std::map<int, std::int64_t> skillPoints;
    // Open dolls by world level, counted from 0.
    std::map<int, int> units;
    // Set by a good of the list that can never be paid (logged where it is set).
    bool unpayable = false;

    // True when the player can pay all of it at once. A negative amount is
    // never payable (logged).
    bool CanBePaid(const GameResourceLinks& links) const;
};

}  // namespace game
