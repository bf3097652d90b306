/*
 * Draws the fast growth chest's contents and hands them to the player. GenerateProducts fixes the
 * doll levels and one table item, and GiveProductsToPlayer later pays out crystals, dolls and the
 * table upgrade from that draw. If nothing was drawn in this run, giving draws first, so the
 * payout does not depend on an earlier call. Wallet, room and tables may each be missing, and then
 * just their share is skipped.
 */
#include "monetization/chests/FastGrowthLoot.h"

#include "economy/wallet/WalletService.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "field/rooms/GridRoomController.h"
#include "field/rooms/SpawnUnitContext.h"
#include "field/world/WorldController.h"
#include "loot/artifacts/TableUpgradeService.h"

#include <algorithm>

namespace game {

std::array<int, FastGrowthLoot::QUANTITY_PRODUCT_DOLLS> FastGrowthLoot::DollLevels(int highestUnlocked,
                                                                                   int highestAvailable) {
    std::array<int, QUANTITY_PRODUCT_DOLLS> levels{};
    for (int i = 0; i < QUANTITY_PRODUCT_DOLLS; ++i) {
        // Levels rise by one from just above the highest unlocked and stop at the highest
        // available: with 10 unlocked and 12 available, the first is 11, the second 12, and
        // further ones stay at 12.
        levels[static_cast<std::size_t>(i)] = std::min(highestAvailable, highestUnlocked + i + 1);
    }
    return levels;
}

int FastGrowthLoot::LastLevelOfCurrentRoom(const WorldController& world) {
    // The chain's last doll as a world level: the chain counts from the
    // room's first level.
    const GridRoomController* room = world.CurrentRoom();
    // A room starting at level 20 whose chain ends at 8 gives 28. Without a room the chain's own
    // level is used unshifted.
    return world.GetMaxAvailableUnitLevel() + (room != nullptr ? room->StartLevel() : 0);
}

void FastGrowthLoot::GenerateProducts(const WorldController& world, engine::IRandom& random) {
    GenerateProducts(world.GetMaxUnitUnlockedLevel(), LastLevelOfCurrentRoom(world), random);
}

void FastGrowthLoot::GenerateProducts(int highestUnlocked, int highestAvailable, engine::IRandom& random) {
    newDollLevels_ = DollLevels(highestUnlocked, highestAvailable);
    const int drawn = random.Range(0, static_cast<int>(kAvailableLootForTable.size()));
    // The clamp keeps the index inside the table even if the random source returns the upper bound
    // itself.
    tableItem_ = kAvailableLootForTable[static_cast<std::size_t>(
        std::clamp(drawn, 0, static_cast<int>(kAvailableLootForTable.size()) - 1))];
}

void FastGrowthLoot::GiveProductsToPlayer(WorldController& world, engine::IRandom& random, WalletService* wallet,
                                          TableUpgradeService* tables) {
    if (!IsGenerated()) {
        engine::log::Info("The fast growth chest's contents were not drawn in this run; they are drawn now");
        GenerateProducts(world, random);
    }
    if (wallet != nullptr) wallet->TryAddCrystal(CRYSTAL_PRODUCT_VALUE);
    GridRoomController* room = world.CurrentRoom();
    // Counted once before spawning, because the spawns below take up cells.
    const int freeCells = room != nullptr ? static_cast<int>(room->FreeCells().size()) : 0;
    const int boxed = std::min(freeCells, QUANTITY_PRODUCT_DOLLS);
    // The first dolls, which have the lowest levels, go into boxes, one for each free cell: with
    // two free cells, the first two are boxed.
    for (int i = 0; i < boxed; ++i) world.SpawnUnit(newDollLevels_[static_cast<std::size_t>(i)], EBoxType::Common);
    // The rest go in unboxed, by spawning or by upgrading a doll on the field. Without a room
    // neither loop runs, and the crystals and table upgrade are still given.
    for (int i = boxed; i < QUANTITY_PRODUCT_DOLLS && room != nullptr; ++i) {
        const int level = newDollLevels_[static_cast<std::size_t>(i)];
        // A doll that cannot be placed is logged and dropped, and the loop goes on with the next.
        if (!room->TrySpawnOrUpgradeUnit(SpawnUnitContext(level, {}, EBoxType::None, false))) {
            engine::log::Warning("The fast growth chest's doll of level " + std::to_string(level) +
                                 " found no free cell and no lower doll to replace");
        }
    }
    if (tables != nullptr) tables->UpgradeItem(tableItem_);
}

}  // namespace game
