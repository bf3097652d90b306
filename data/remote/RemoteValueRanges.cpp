/*
 * Keeps the allowed range of numeric remote keys in two tables and brings values that fall outside
 * back to the nearest bound. A check first lets common values through without a search, then looks
 * the key up, and only then clamps and logs a warning. A key without an entry has no bounds. The
 * tables are constant, so the only state touched is the record of warnings already logged.
 */
#include "data/remote/RemoteValueRanges.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/remote/RemoteConfigConst.h"
#include "data/remote/RemoteValueErrors.h"
#include "engine/text/Format.h"

namespace game {
namespace {

using Key = RemoteConfigConst::Key;

struct LongRangeEntry {
    std::string_view key;
    RemoteLongRange range;
};

constexpr RemoteLongRange kCount{0, kRemoteCountMax};
constexpr RemoteLongRange kSeconds{0, kRemoteSecondsMax};
constexpr RemoteLongRange kLevel{0, kRemoteLevelMax};
// A switch or a mode: compared with fixed values by its readers.
constexpr RemoteLongRange kMode{0, kRemoteCountMax};
// A count its readers divide by or multiply into a level: at least one.
constexpr RemoteLongRange kPositiveCount{1, kRemoteCountMax};

// A key belongs here once: the search takes the first match, so a second entry for the same key
// would have no effect. Each range must also contain 1 to kRemoteLevelMax, because CheckRemoteLong
// returns those values before it looks here; a narrower range would not be enforced.
constexpr LongRangeEntry kLongRanges[] = {
    {Key::ExpBase, kCount},
    {Key::OfflineIncomeMode, kMode},
    {Key::InterstitialGodUp, kCount},
    {Key::InterstitialLvlPuppet, kCount},
    {Key::InterstitialPuppetBuy, kCount},
    {Key::InterstitialMinInterval, kSeconds},
    {Key::SkillPointsRv, kMode},
    {Key::SkillRvMinInterval, kSeconds},
    {Key::ResetGodSkills, kMode},
    {Key::OfflineIncomeMinInterval, kSeconds},
    {Key::ShopBuyPuppetRv, kMode},
    {Key::ShopRvLvlPuppet, kLevel},
    {Key::ShopRvPuppetMinInterval, kSeconds},
    {Key::BuyCellRvInterval, kSeconds},
    {Key::BuyCellPrice, kCount},
    {Key::SpawnTime, kSeconds},
    {Key::SpawnPoints, kCount},
    {Key::SpawnTapForce, kCount},
    {Key::LvlRewardRvCrystalsAmount, kCount},
    {Key::LvlRewardFreeCrystalsAmount, kCount},
    {Key::BlueOfferBoxTimer, kSeconds},
    {Key::BlueOfferBoxBonusLevel, kLevel},
    {Key::BlueOfferBoxEnabled, kMode},
    {Key::SkillExtraLevelCrystalPrice, kCount},
    {Key::SkillExtraLevelCrystal, kCount},
    {Key::ClickBoostTime, kSeconds},
    {Key::PuppetBoostTime, kSeconds},
    {Key::GoldBoostTime, kSeconds},
    {Key::AutoTapBoostTime, kSeconds},
    {Key::AutoMergeBoostTime, kSeconds},
    {Key::GodExpBoostTime, kSeconds},
    {Key::PolaroidBaseTap, kCount},
    {Key::PolaroidDeltaTap, kCount},
    {Key::EvilSpiritStartHealth, kCount},
    {Key::EvilSpiritMergesForSpawn, kPositiveCount},
    {Key::EvilSpiritSafeTime, kSeconds},
    {Key::PolaroidTimeCrystal, kSeconds},
    {Key::PolaroidTimeCrystalPrice, kCount},
    {Key::PolaroidTimeAdvertising, kSeconds},
    {Key::LVL_REWARD_FREE_ENERGY, kCount},
    {Key::ENERGY_PRICE, kCount},
    {Key::ENERGY_PRICE_GROW, kCount},
    {Key::ENERGY_AVAILABLE_FOR_PURCHASE, kCount},
    {Key::ENERGY_FOR_ADS, kCount},
    {Key::MAX_ENERGY_VALUE, kCount},
    {Key::REGENERATION_VALUE, kCount},
    {Key::LvlRewardFreeDollLevelThreshold, kLevel},
    {Key::LOOT_SPEND_MULT, kCount},
    {Key::StartWalletCrystalAmount, kCount},
    {Key::LOOT_COMMON_PRICE, kCount},
    {Key::LOOT_RARE_PRICE, kCount},
    {Key::ARTIFACT_PREMIUM_PRICE, kCount},
    {Key::REGULAR_COST_SKULLS, kCount},
    {Key::REGULAR_REWARD_NUMBER_OF_LEVELS, kLevel},
    {Key::SPECIAL_COST_SKULLS, kCount},
    {Key::SPECIAL_REWARD_NUMBER_OF_LEVELS, kLevel},
    {Key::SPECIAL_ORDER_COOLDOWN, kSeconds},
    {Key::SPECIAL_ORDER_LIFE_TIME, kSeconds},
    {Key::DEFAULT_RITUAL_TIME_SEC, kSeconds},
    {Key::PREMIUM_ALTAR_COST_CRYSTALS, kCount},
    {Key::LOOT_CHEST_PRICE, kCount},
    {Key::ARTIFACT_CHEST_OFFER_CONDITION, kCount},
    {Key::EVIL_SPIRIT_LOOT_MODE, kMode},
    {Key::TUTORIAL_ARTIFACT_START_DOLL, kLevel},
    {Key::TUTORIAL_ALTAR_START_OFFSET_AFTER_ARTIFACT, kLevel},
    {Key::ALTAR_RITUAL_SKIP_MODE, kMode},
    {Key::ALTAR_RITUAL_SKIP_PRICE, kCount},
    {Key::MINIMUM_ENERGY_MODE, kMode},
};

struct RealRangeEntry {
    std::string_view key;
    RemoteRealRange range;
};

// The same rule holds for reals with 0 to 100, which CheckRemoteReal returns unseen. ExpA ends
// exactly at 100 and is the narrowest range that still works.
constexpr RealRangeEntry kRealRanges[] = {
    {Key::ShopNextDollMultZ, {0.0, 1'000.0}},
    {Key::ExpA, {0.0, 100.0}},
    {Key::ExpB, {0.0, 1e12}},
    {Key::LvlRewardRvCoinsMult, {0.0, 1e6}},
    {Key::LvlRewardFreeCoinsIncTime, {0.0, static_cast<double>(kRemoteSecondsMax)}},
};

}  // namespace

std::optional<RemoteLongRange> RemoteLongRangeOf(std::string_view key) {
    // A linear search is enough, since the checks come here only for values that miss their quick
    // test.
    for (const LongRangeEntry& entry : kLongRanges) {
        if (entry.key == key) return entry.range;
    }
    return std::nullopt;
}

std::optional<RemoteRealRange> RemoteRealRangeOf(std::string_view key) {
    for (const RealRangeEntry& entry : kRealRanges) {
        if (entry.key == key) return entry.range;
    }
    return std::nullopt;
}

std::int64_t CheckRemoteLong(std::string_view key, std::int64_t value) {
    // Every range holds 1 to the highest level: most reads stop here.
    if (value >= 1 && value <= kRemoteLevelMax) return value;
    const std::optional<RemoteLongRange> range = RemoteLongRangeOf(key);
    // A key without a range keeps its value, however large or negative.
    if (!range || (value >= range->min && value <= range->max)) return value;
    // For EvilSpiritMergesForSpawn, 0 misses the quick test, lies below the minimum of 1 and
    // becomes 1, so its readers can divide by it. For SpawnTime, -5 becomes 0.
    const std::int64_t clamped = std::clamp(value, range->min, range->max);
    // The warning is recorded under the value as received, not the clamped one, so another bad
    // value of the same key is logged again.
    LogRemoteValueWarning(key, std::to_string(value),
                          engine::text::Format("The remote value {0} of the key \"{1}\" is outside {2}..{3}; {4} is used",
                                               std::to_string(value), std::string(key), std::to_string(range->min),
                                               std::to_string(range->max), std::to_string(clamped)));
    return clamped;
}

double CheckRemoteReal(std::string_view key, double value, double fallback) {
    // Every range holds 0 to 100: most reads stop here.
    if (value >= 0.0 && value <= 100.0) return value;
    const std::optional<RemoteRealRange> range = RemoteRealRangeOf(key);
    // This comes before the range test because NaN fails every comparison and clamp would hand it
    // back unchanged. It also applies to keys without a range. Infinity takes the fallback too,
    // not the upper bound.
    if (!std::isfinite(value)) {
        // The text also serves as the key of the logged set, where NaN matches itself, as it would
        // not when compared as a number.
        const std::string text = engine::text::Format("{0}", value);
        LogRemoteValueWarning(key, text,
                              engine::text::Format("The remote value {0} of the key \"{1}\" is not a finite number; "
                                                   "its default {2} is used",
                                                   text, std::string(key), fallback));
        // The fallback is returned as given, without a range check, so the caller must pass a
        // usable one.
        return fallback;
    }
    if (!range || (value >= range->min && value <= range->max)) return value;
    // An ExpA of 150 becomes 100, and -1 becomes 0.
    const double clamped = std::clamp(value, range->min, range->max);
    const std::string text = engine::text::Format("{0}", value);
    LogRemoteValueWarning(key, text,
                          engine::text::Format("The remote value {0} of the key \"{1}\" is outside {2}..{3}; {4} is used",
                                               text, std::string(key), range->min, range->max, clamped));
    return clamped;
}

}  // namespace game
