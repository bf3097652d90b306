/*
 * Declares the booster kinds with fixed 32-bit numbers and registers them through POPPET_ENUM for
 * lookup by name.
 */
#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// The kinds of booster effect. Tables name the members by name.
enum class EBoosterType : std::int32_t {
    // A cell may also hold the number unless the reader asks for names only: "5" is then
    // IncomeMultiplier, so renumbering would change what such cells mean.
    None = 0,
    Spawn = 1,
    Income = 2,
    SwipeIncome = 3,
    AutoIncome = 4,
    IncomeMultiplier = 5,
    Box = 6,
    GiftBoxChance = 7,
    SpawnTimer = 8,
    SpawnTimerSpeed = 9,
    SpawnTap = 10,
    SpawnAutoTap = 11,
    MetaExperience = 12,
    ClickBooster = 13,
    PuppetBooster = 14,
    GoldBooster = 15,
    AutoTap = 16,
    AutoMerge = 17,
    GodExpBooster = 18,
    EvilSpiritDamage = 19,
    EvilSpiritDamageMultiplier = 20,
    ADDITIONAL_MAX_PLAYER_ENERGY = 21,
    ADDITIONAL_CHARACTER_LEVELS_PERCENTS = 22,
};

// Repeats the 23 members above; a new one must be added in both places.
POPPET_ENUM(EBoosterType, None, Spawn, Income, SwipeIncome, AutoIncome, IncomeMultiplier, Box, GiftBoxChance,
            SpawnTimer, SpawnTimerSpeed, SpawnTap, SpawnAutoTap, MetaExperience, ClickBooster, PuppetBooster,
            GoldBooster, AutoTap, AutoMerge, GodExpBooster, EvilSpiritDamage, EvilSpiritDamageMultiplier,
            ADDITIONAL_MAX_PLAYER_ENERGY, ADDITIONAL_CHARACTER_LEVELS_PERCENTS)

}  // namespace game
