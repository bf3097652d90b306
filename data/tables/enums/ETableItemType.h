#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// The artifacts (table items). Tables name the members by name.
enum class ETableItemType : std::int32_t {
    NullObject = 0,
    DemonicBook = 1,
    AlchemySet = 2,
    SummoningScroll = 3,
    MagicBall = 4,
};

POPPET_ENUM(ETableItemType, NullObject, DemonicBook, AlchemySet, SummoningScroll, MagicBall)

}  // namespace game
