#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "data/levelbonus/PlayerLevelBonusVo.h"
#include "data/remote/IRemoteValues.h"
#include "engine/bignum/LargeNumber.h"

namespace game {

// The level-up bonuses of player levels 1 to 80, built once from the
// "lvl_reward_" remote keys. Free bonuses per level: gold, crystals (except
// on the levels that give a grid cell or a spawn level), energy, and the
// grid cells and spawn levels of the two level lists; bonuses a rewarded ad
// adds: more gold and crystals.
class PlayerLevelBonusDatabase {
public:
    static constexpr int kMaxLevel = 80;

    // What the list reads of the field, each asked when needed: the income
    // per second, the saved levels of the dolls in the room that the doll
    // rule inspects, and the spawn service's level bonus from boxes. A
    // missing function reads as zero or no dolls. The "lvl_reward_" keys are
    // read from the remote values (the built-in defaults when none are given).
    struct Sources {
        std::function<engine::LargeNumber()> incomePerSecond;
        std::function<std::vector<int>()> roomUnitLevels;
        std::function<int()> boxBoostLevel;
        const IRemoteValues* remote = nullptr;
    };

    explicit PlayerLevelBonusDatabase(Sources sources);

    // The free bonuses of a level, plus one more spawn level when the level
    // has none and the room holds a doll at or above the doll threshold.
    std::vector<PlayerLevelBonusVo> GetByLevel(int level) const;
    // The bonuses a rewarded ad adds at a level.
    std::vector<PlayerLevelBonusVo> GetAdditionalByLevel(int level) const;
    // Every bonus in build order.
    const std::vector<PlayerLevelBonusVo>& GetData() const { return data_; }

    // Reads a remote list of levels ("2,3,4"); a text with an entry that is
    // not a whole number is logged and the key's default list is used.
    static std::vector<int> ParseToIntegerList(const IRemoteValues& remote, std::string_view key);

private:
    static PlayerLevelBonusVo MakeBonus(int level, EPlayerLevelBonusType type,
                                        std::function<engine::LargeNumber()> amount, bool isAdditional);
    void Add(int level, EPlayerLevelBonusType type, std::function<engine::LargeNumber()> amount, bool isAdditional);

    Sources sources_;
    std::vector<PlayerLevelBonusVo> data_;
};

}  // namespace game
