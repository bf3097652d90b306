#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// What a shop row costs or awards. Tables name the members by name.
enum class EResourceType : std::int32_t {
    None = 0,
    RealCurrency = 1,
    Crystal = 2,
    Gold = 3,
    Unit = 4,
    StarterChestOffer = 5,
    ChargingStation = 6,
    MagicSword = 7,
    GoldAlmanac = 8,
    FullAdditionalPack = 9,
    PhotoOffer = 10,
    EnergyChest = 11,
    LootChestOffer = 12,
    ArtifactChest = 13,
    Photo = 14,
    NoAds = 15,
};

POPPET_ENUM(EResourceType, None, RealCurrency, Crystal, Gold, Unit, StarterChestOffer, ChargingStation, MagicSword,
            GoldAlmanac, FullAdditionalPack, PhotoOffer, EnergyChest, LootChestOffer, ArtifactChest, Photo, NoAds)

}  // namespace game
