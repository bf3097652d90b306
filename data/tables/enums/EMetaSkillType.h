/*
 * Numbers the god skills and registers their names through POPPET_ENUM, so that a skill row's id
 * can be matched to a member and a member can be printed in a log message.
 */
#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// The skills of the gods. Tables name the members by name.
enum class EMetaSkillType : std::int32_t {
    // Doubles as the fallback: a skill row whose id matches no member gets this type.
    None = 0,
    Influence = 1,
    Perfection = 2,
    Endowment = 3,
    Patronage = 4,
    Destruction = 5,
    Condescension = 6,
    Favor = 7,
    Remuneration = 8,
    Retribution = 9,
    Shamanism = 10,
    Occult = 11,
    UnitSale = 12,
    MergeExperience = 13,
    MergeCrystal = 14,
    BetterGiftChance = 15,
    BetterUnit = 16,
    IncomeMultiplier = 17,
    CharacterXpMultiplier = 18,
    SpawnBallTime = 19,
    GiftBoxChance = 20,
    DamageBase = 21,
    DamageMult = 22,
};

// Keep this list in step with the enum above; the skill table turns ids into members by exact
// name.
POPPET_ENUM(EMetaSkillType, None, Influence, Perfection, Endowment, Patronage, Destruction, Condescension, Favor,
            Remuneration, Retribution, Shamanism, Occult, UnitSale, MergeExperience, MergeCrystal, BetterGiftChance,
            BetterUnit, IncomeMultiplier, CharacterXpMultiplier, SpawnBallTime, GiftBoxChance, DamageBase, DamageMult)

}  // namespace game
