#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// The kind of box a doll arrives in, saved as its number. Kinds 5 to 10 are
// offer boxes: they count down and vanish, a touch does not open them, and
// kinds 6 to 10 also ask the room for an extra cell.
enum class EBoxType : std::int32_t {
    None = 0,
    Common = 1,
    Shop = 2,
    Special = 3,
    Gift = 4,
    BlueOffer = 5,
    STARTER_CHEST_OFFER = 6,
    ENERGY_CHEST = 7,
    LOOT_CHEST_OFFER = 8,
    ARTIFACT_CHEST_OFFER = 9,
    FAST_GROWTH_OFFER = 10,
};

POPPET_ENUM(EBoxType, None, Common, Shop, Special, Gift, BlueOffer, STARTER_CHEST_OFFER, ENERGY_CHEST,
            LOOT_CHEST_OFFER, ARTIFACT_CHEST_OFFER, FAST_GROWTH_OFFER)

}  // namespace game
