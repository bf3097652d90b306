/*
 * Checks the plain value types behind the settings: conversion of times to and from ticks, and
 * which fields a record holds after it is built or read from partial JSON. The tests need no
 * engine or file, since each builds its values in place.
 */
#include "engine/json/Serialize.h"
#include "engine/time/Ticks.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/MergeSettings.h"
#include "shell/settings/TimeData.h"
#include "shell/settings/TimeOfDay.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(TimeData, PartsAndSpanTurnIntoEachOther) {
    const TimeData parts(1, 2, 3, 4);
    // 1 day, 2 hours, 3 minutes and 4 seconds are 86,400 + 7,200 + 180 + 4 = 93,784 seconds.
    EXPECT_EQ(parts.Value(), 93'784 * engine::TicksPerSecond);
    EXPECT_EQ(TimeData(parts.Value()), parts);
    EXPECT_EQ(TimeData(25 * engine::TicksPerHour), TimeData(1, 1, 0, 0));
    EXPECT_EQ(TimeData(90 * engine::TicksPerSecond + 5'000'000), TimeData(0, 0, 1, 30)) << "fractions are dropped";
    EXPECT_EQ(TimeData(0, 0, 0, 90).Value(), 90 * engine::TicksPerSecond) << "parts need not be normalised";
}

TEST(TimeOfDay, GivesTheSpanSinceMidnight) {
    EXPECT_EQ((TimeOfDay{0, 5, 0}).AsTimesSpan(), 5 * engine::TicksPerMinute);
    EXPECT_EQ(DollVoodooSettings{}.unlockTime, (TimeOfDay{0, 5, 0}));
}

TEST(SettingsRecords, AnAssetKeepsTheCodeDefaultsForFieldsItLeavesOut) {
    const auto merge = engine::json::Deserialize<MergeSettings>(
        R"({"spawnSettings": {"boostedSpawnTime": 2}, "offlineTimeIncome": {"max": {"hours": 8}},
            "unitShopUnlockShift": 7})");
    ASSERT_TRUE(merge.has_value());
    ASSERT_TRUE(merge->spawnSettings.has_value());
    // The JSON gives spawnSettings only one member; the rest of that nested record still gets its
    // own defaults, here 16.
    EXPECT_EQ(merge->spawnSettings->maxCountInRoom, 16);
    EXPECT_EQ(merge->spawnSettings->boostedSpawnTime, 2);
    EXPECT_EQ(merge->offlineTimeIncome->max.Value(), 8 * engine::TicksPerHour);
    EXPECT_EQ(merge->priceCrystalLastUnit, 15);
    EXPECT_EQ(merge->dividersForCrystalPrice, (std::vector<std::int32_t>{1, 2, 4}));
    EXPECT_EQ(merge->unitShopUnlockShift, 7);
    EXPECT_FALSE(merge->roomSettings.has_value()) << "a member the asset lacks stays empty";

    // Built without JSON, the record has all five of these optional members empty.
    const GameSettings built;
    EXPECT_FALSE(built.metaSettings || built.evilSpiritSettings || built.dailyDealsSettings ||
                 built.dollVoodooSettings || built.destructionSkillSettings);
}

}  // namespace
}  // namespace game
