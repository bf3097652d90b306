#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// The tabs of the shop window.
enum class EShopTab : std::int32_t {
    None = 0,
    UnitShop = 1,
    InAppShop = 2,
    GoodsShop = 3,
};

POPPET_ENUM(EShopTab, None, UnitShop, InAppShop, GoodsShop)

}  // namespace game
