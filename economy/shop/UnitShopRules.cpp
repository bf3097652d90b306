/*
 * Sorts levels into gold, crystal and hidden bands below a bound set by the spawn level and the
 * settings, and prices the crystal band.
 */
#include "economy/shop/UnitShopRules.h"

#include <cstddef>

namespace game::UnitShopRules {

UnitShopItemState GetUnitShopItemState(int level, int spawnLevel, const MergeSettings& settings) {
    const int bound = spawnLevel + settings.unitShopUnlockShift;
    const int crystalRows = static_cast<int>(settings.dividersForCrystalPrice.size());
    if (level >= bound) return UnitShopItemState::Unknown;
    if (level >= bound - crystalRows) return UnitShopItemState::BuyForCrystal;
    return UnitShopItemState::BuyForGold;
}

std::int32_t GetCrystalItemPrice(int level, int spawnLevel, const MergeSettings& settings) {
    if (GetUnitShopItemState(level, spawnLevel, settings) != UnitShopItemState::BuyForCrystal) return 0;
    const int bound = spawnLevel + settings.unitShopUnlockShift;
    // Dividers run from the highest crystal level down: with bound 10 and three dividers, levels
    // 9, 8 and 7 take entries 0, 1 and 2. The state test above keeps the index in range.
    const std::int32_t divider = settings.dividersForCrystalPrice[static_cast<std::size_t>(bound - 1 - level)];
    if (divider < 1) return 0;
    return static_cast<std::int32_t>(static_cast<float>(settings.priceCrystalLastUnit) / static_cast<float>(divider));
}

}  // namespace game::UnitShopRules
