#pragma once

#include "data/tables/enums/ETableItemType.h"

#include <array>

namespace engine {
class IRandom;
}

namespace game {

class GridRoomController;
class TableUpgradeService;
class WalletService;
class WorldController;

// The fast growth chest's contents: 50 crystals, three dolls of the levels
// just above the highest unlocked one (never past the chain's end) and one
// level of an artifact drawn from three. Drawn when the player taps the
// chest; a grant that finds nothing drawn in this run (a purchase completed
// after a restart) draws them first, so it never grants level-0 dolls.
class FastGrowthLoot {
public:
    static constexpr int CRYSTAL_PRODUCT_VALUE = 50;
    static constexpr int QUANTITY_PRODUCT_DOLLS = 3;
    static constexpr std::array<ETableItemType, 3> kAvailableLootForTable = {
        ETableItemType::AlchemySet, ETableItemType::SummoningScroll, ETableItemType::MagicBall};

    // Doll i at min(highest available, highest unlocked + i + 1).
    static std::array<int, QUANTITY_PRODUCT_DOLLS> DollLevels(int highestUnlocked, int highestAvailable);

    // The world level of the last doll of the current room's chain.
    static int LastLevelOfCurrentRoom(const WorldController& world);

    // Draws the contents for the world's current room.
    void GenerateProducts(const WorldController& world, engine::IRandom& random);
    void GenerateProducts(int highestUnlocked, int highestAvailable, engine::IRandom& random);
    bool IsGenerated() const { return tableItem_ != ETableItemType::NullObject; }

    // Grants the contents: the crystals, the dolls (boxed in free cells of
    // the current room, the rest replacing lower dolls) and the artifact's
    // level. Draws them first when nothing was drawn.
    void GiveProductsToPlayer(WorldController& world, engine::IRandom& random, WalletService* wallet,
                              TableUpgradeService* tables);

    int CrystalQuantity() const { return CRYSTAL_PRODUCT_VALUE; }
    const std::array<int, QUANTITY_PRODUCT_DOLLS>& NewDollsLevels() const { return newDollLevels_; }
    ETableItemType TableItemForUpgrade() const { return tableItem_; }

private:
    ETableItemType tableItem_ = ETableItemType::NullObject;
    std::array<int, QUANTITY_PRODUCT_DOLLS> newDollLevels_{};
};

}  // namespace game
