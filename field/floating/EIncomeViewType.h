#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// What a floating text shows; it picks the text's icon.
enum class EIncomeViewType : std::int32_t {
    Gold = 0,
    Crystal = 1,
    Pray = 2,
    EvilSpiritDamage = 3,
};

POPPET_ENUM(EIncomeViewType, Gold, Crystal, Pray, EvilSpiritDamage)

}  // namespace game
