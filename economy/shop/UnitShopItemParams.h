#pragma once

#include <cstdint>
#include <string>

#include "economy/shop/UnitShopItemState.h"
#include "engine/bignum/LargeNumber.h"

namespace game {

// What the doll shop's rows are built from; replaced on every rebuild.
struct UnitShopParams {
    // World level of the first node of the room's chain.
    int startLevel = 0;
    // The current spawn level plus one.
    int spawnLevel = 0;
    // End of the room's level range (excluded).
    int maxLevel = 0;
    // The number of rows: the room chain's node count.
    int nodeCount = 0;
};

// One row of the doll shop.
struct UnitShopItemParams {
    engine::LargeNumber goldPrice;
    // 0 outside the crystal rows.
    std::int32_t crystalPrice = 0;
    // The doll id of the row's level.
    std::string name;
    // Gold per second of one doll of the level.
    engine::LargeNumber income;
    UnitShopItemState state = UnitShopItemState::Unknown;
    // World level, counted from 0.
    int level = 0;
    // A rewarded video can pay the ad row now.
    bool canWatchAds = false;
    // The row gives its doll for a rewarded ad.
    bool isAd = false;
};

}  // namespace game
