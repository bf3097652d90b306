#pragma once

#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "shell/settings/TimeData.h"
#include "shell/settings/TimeOfDay.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The game tunables of the settings asset "GameSettings": each member record
// is supplied by the asset; the defaults below hold where it leaves a field out.
namespace game {

// The voodoo-doll boost.
struct DollVoodooSettings {
    TimeOfDay unlockTime{0, 5, 0};
};
POPPET_RECORD(DollVoodooSettings, unlockTime)

// The gods and their daily tasks.
struct MetaSettings {
    std::int32_t minPrayPoints = 10;
    std::int32_t maxPrayPoints = 50;
    std::int32_t minSkillPoints = 1;
    std::int32_t maxSkillPoints = 5;
    std::int32_t startTasksCount = 4;
    TimeData delayTime;
};
POPPET_RECORD(MetaSettings, minPrayPoints, maxPrayPoints, minSkillPoints, maxSkillPoints, startTasksCount,
              delayTime)

// The destruction skill.
struct DestructionSkillSettings {
    std::int32_t numberOfTopUnits = 0;
};
POPPET_RECORD(DestructionSkillSettings, numberOfTopUnits)

// Loot given instead of the random loot of an evil spirit.
struct EvilSpiritCustomLoot {
    bool isEnabled = false;
    std::vector<std::string> customLootIds;
};
POPPET_RECORD(EvilSpiritCustomLoot, isEnabled, customLootIds)

// The evil spirits' health, damage and loot.
struct EvilSpiritSettings {
    float growBase = 1.36f;
    float step = 50.0f;
    float secondGrow = 1.07f;
    float damageBase = 10.0f;
    float damageGrow = 1.31f;
    float healthBase = 200.0f;
    std::int32_t lootDropFrequency = 0;
    std::int32_t numbersOfMergesForFirstSpawn = 20;
    TimeData rareLootDelayTime;
    std::int32_t numberOfMergesForSecondSpirit = 3;
    EvilSpiritCustomLoot firstMosterRewardLoot;
    EvilSpiritCustomLoot firstMosterAdLoot;
};
POPPET_RECORD(EvilSpiritSettings, growBase, step, secondGrow, damageBase, damageGrow, healthBase, lootDropFrequency,
              numbersOfMergesForFirstSpawn, rareLootDelayTime, numberOfMergesForSecondSpirit, firstMosterRewardLoot,
              firstMosterAdLoot)

// The daily deals.
struct DailyDealsSettings {
    std::int32_t dealsCount = 6;
    TimeData dealsResetDelayTime;
    std::int32_t maxDealsManualResets = 1;
    TimeData dealsManualResetDelayTime;
};
POPPET_RECORD(DailyDealsSettings, dealsCount, dealsResetDelayTime, maxDealsManualResets, dealsManualResetDelayTime)

// The root record. Built in code it has no members; the asset supplies them.
struct GameSettings {
    std::optional<DollVoodooSettings> dollVoodooSettings;
    std::optional<MetaSettings> metaSettings;
    std::optional<DestructionSkillSettings> destructionSkillSettings;
    // The conversation's localization keys, kept in their stored form for the
    // dialogue and tutorial code, which reads them with its own record.
    engine::json::Json conversationLocalizationKeys;
    std::optional<EvilSpiritSettings> evilSpiritSettings;
    std::optional<DailyDealsSettings> dailyDealsSettings;
};
POPPET_RECORD(GameSettings, dollVoodooSettings, metaSettings, destructionSkillSettings, conversationLocalizationKeys,
              evilSpiritSettings, dailyDealsSettings)

}  // namespace game
