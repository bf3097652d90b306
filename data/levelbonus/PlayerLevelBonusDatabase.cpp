/*
 * Builds one flat list of level-up bonuses in the constructor and answers queries by filtering it.
 * Remote values decide which entries exist, while each amount is a function, so gold follows the
 * income at the moment it is asked for. The query for free bonuses can also add an entry that
 * depends on the current room and is never stored.
 */
#include "data/levelbonus/PlayerLevelBonusDatabase.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "data/remote/RemoteConfigConst.h"
#include "data/remote/RemoteRead.h"
#include "data/remote/RemoteValueErrors.h"
#include "engine/text/NumberParse.h"
#include "foundation/ranges/ParseUtil.h"

namespace game {
namespace {

using Key = RemoteConfigConst::Key;

// Every entry between commas as a whole number, or nothing when one is not.
std::optional<std::vector<int>> ReadLevels(std::string_view text) {
    std::vector<int> levels;
    while (true) {
        // For "2,3,4" the passes read 2, 3 and 4; the last finds no comma, takes the rest of the
        // text and returns. One unreadable entry rejects the whole list, not just itself.
        const std::size_t comma = text.find(',');
        const std::optional<int> level = engine::text::ParseInt32(text.substr(0, comma), ParseUtil::CurrentCulture(),
                                                                  engine::text::NumberStyles::Integer);
        if (!level) return std::nullopt;
        levels.push_back(*level);
        if (comma == std::string_view::npos) return levels;
        text.remove_prefix(comma + 1);
    }
}

bool Contains(const std::vector<int>& levels, int level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

}  // namespace

std::vector<int> PlayerLevelBonusDatabase::ParseToIntegerList(const IRemoteValues& remote, std::string_view key) {
    const std::string text = remote.GetStringValue(key);
    if (auto levels = ReadLevels(text)) return std::move(*levels);
    const std::string fallback = RemoteConfigDefaults::DefaultText(key).value_or(std::string());
    LogRemoteValueError(key, text,
                        "The level list \"" + text + "\" of the key \"" + std::string(key) +
                            "\" is not a list of whole numbers; its default \"" + fallback + "\" is used");
    // If the default cannot be read either, the list is empty and adds no bonuses.
    return ReadLevels(fallback).value_or(std::vector<int>{});
}

PlayerLevelBonusDatabase::PlayerLevelBonusDatabase(Sources sources) : sources_(std::move(sources)) {
    const IRemoteValues& remote = RemoteValuesOrBuiltIn(sources_.remote);
    const std::int64_t freeEnergy = remote.GetLongValue(Key::LVL_REWARD_FREE_ENERGY);
    const std::int64_t rvCrystals = remote.GetLongValue(Key::LvlRewardRvCrystalsAmount);
    const std::int64_t freeCrystals = remote.GetLongValue(Key::LvlRewardFreeCrystalsAmount);
    const double coinsMultiplier = remote.GetDoubleValue(Key::LvlRewardRvCoinsMult);
    const double coinsSeconds = remote.GetDoubleValue(Key::LvlRewardFreeCoinsIncTime);
    const std::vector<int> cellLevels = ParseToIntegerList(remote, Key::LvlRewardFreeCellList);
    const std::vector<int> dollLevels = ParseToIntegerList(remote, Key::LvlRewardFreeDollLevelList);

    // Wraps a constant in a function, so fixed amounts have the same form as those that depend on
    // income.
    auto fixed = [](std::int64_t amount) {
        return [value = engine::LargeNumber(amount)] { return value; };
    };
    const std::function<engine::LargeNumber()> income = sources_.incomePerSecond;
    // Captures copies instead of the database, so a bonus handed out to a caller does not depend
    // on the database's lifetime. With an income of 10 and 60 seconds this gives 600, and a
    // multiplier of 3 makes the ad amount 1800.
    auto coins = [income, coinsSeconds] {
        return (income ? income() : engine::LargeNumber()) * coinsSeconds;
    };
    auto rvCoins = [income, coinsSeconds, coinsMultiplier] {
        return ((income ? income() : engine::LargeNumber()) * coinsSeconds) * coinsMultiplier;
    };

    // The order of the Add calls is the order in which queries return bonuses: gold, crystals and
    // energy first, then the entries of the two level lists.
    for (int level = 1; level <= kMaxLevel; ++level) {
        Add(level, EPlayerLevelBonusType::Coin, coins, false);
        Add(level, EPlayerLevelBonusType::Coin, rvCoins, true);
        // A crystal amount of zero switches the bonus off instead of adding an entry worth
        // nothing.
        if (freeCrystals != 0 && !Contains(cellLevels, level) && !Contains(dollLevels, level)) {
            Add(level, EPlayerLevelBonusType::Crystal, fixed(freeCrystals), false);
        }
        if (rvCrystals != 0) Add(level, EPlayerLevelBonusType::Crystal, fixed(rvCrystals), true);
        Add(level, EPlayerLevelBonusType::Energy, fixed(freeEnergy), false);
    }
    // List entries are added as they stand: a level above kMaxLevel still gets its bonus, and a
    // level listed twice gets two.
    for (int level : cellLevels) Add(level, EPlayerLevelBonusType::GridCell, fixed(1), false);
    for (int level : dollLevels) Add(level, EPlayerLevelBonusType::MinUnitLevel, fixed(1), false);
}

PlayerLevelBonusVo PlayerLevelBonusDatabase::MakeBonus(int level, EPlayerLevelBonusType type,
                                                       std::function<engine::LargeNumber()> amount, bool isAdditional) {
    PlayerLevelBonusVo bonus;
    bonus.level = level;
    bonus.type = type;
    bonus.amount = std::move(amount);
    // The sprite id is the enumerator's name, such as "Coin", so renaming an enumerator also
    // changes the id.
    bonus.spriteId = std::string(EnumUtils<EPlayerLevelBonusType>::NameOf(type));
    bonus.isAdditional = isAdditional;
    return bonus;
}

void PlayerLevelBonusDatabase::Add(int level, EPlayerLevelBonusType type, std::function<engine::LargeNumber()> amount,
                                   bool isAdditional) {
    data_.push_back(MakeBonus(level, type, std::move(amount), isAdditional));
}

std::vector<PlayerLevelBonusVo> PlayerLevelBonusDatabase::GetByLevel(int level) const {
    std::vector<PlayerLevelBonusVo> bonuses;
    bool hasDollLevel = false;
    for (const PlayerLevelBonusVo& bonus : data_) {
        if (bonus.level != level || bonus.isAdditional) continue;
        hasDollLevel = hasDollLevel || bonus.type == EPlayerLevelBonusType::MinUnitLevel;
        bonuses.push_back(bonus);
    }
    // Worked out on every call because the box boost can change: a boost of 2 and a remote value
    // of 10 give a threshold of 12. The sum is made in 64 bits, since the remote value is that
    // wide.
    const std::int64_t threshold = static_cast<std::int64_t>(sources_.boxBoostLevel ? sources_.boxBoostLevel() : 0) +
                                   RemoteValuesOrBuiltIn(sources_.remote).GetLongValue(Key::LvlRewardFreeDollLevelThreshold);
    const std::vector<int> unitLevels = sources_.roomUnitLevels ? sources_.roomUnitLevels() : std::vector<int>{};
    const bool highDoll =
        std::any_of(unitLevels.begin(), unitLevels.end(), [threshold](int unit) { return unit >= threshold; });
    // A level that already grants a spawn level gets no second one from this rule. The added entry
    // goes only into the answer, so GetData does not show it, and it can appear for a level that
    // has no stored bonuses.
    if (!hasDollLevel && highDoll) {
        bonuses.push_back(
            MakeBonus(level, EPlayerLevelBonusType::MinUnitLevel, [] { return engine::LargeNumber(1); }, false));
    }
    return bonuses;
}

// Reads only the stored list, so the room plays no part here. Ad bonuses are stored for levels 1
// to kMaxLevel; other levels give an empty list.
std::vector<PlayerLevelBonusVo> PlayerLevelBonusDatabase::GetAdditionalByLevel(int level) const {
    std::vector<PlayerLevelBonusVo> bonuses;
    for (const PlayerLevelBonusVo& bonus : data_) {
        if (bonus.level == level && bonus.isAdditional) bonuses.push_back(bonus);
    }
    return bonuses;
}

}  // namespace game
