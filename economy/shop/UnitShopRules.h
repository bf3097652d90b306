#pragma once

#include <cstdint>

#include "economy/shop/UnitShopItemState.h"
#include "shell/settings/MergeSettings.h"

namespace game {

// The doll shop's row rules over the merge settings. spawnLevel is the
// current spawn level plus one; levels are world levels.
namespace UnitShopRules {

// Unknown at and above spawnLevel + unlock shift, crystals for the number of
// crystal dividers just below that, gold further down.
UnitShopItemState GetUnitShopItemState(int level, int spawnLevel, const MergeSettings& settings);
// The crystal price of a crystal row, the last-unit price over the row's
// divider (truncated); 0 outside the crystal rows or for a divider below 1.
std::int32_t GetCrystalItemPrice(int level, int spawnLevel, const MergeSettings& settings);

}  // namespace UnitShopRules
}  // namespace game
