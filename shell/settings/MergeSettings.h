#pragma once

#include "engine/json/Record.h"
#include "shell/settings/TimeData.h"
#include "shell/settings/TimeOfDay.h"

#include <cstdint>
#include <optional>
#include <vector>

// The field tunables of the settings asset "MergeSettings": each member record
// is supplied by the asset; the defaults below hold where it leaves a field out.
namespace game {

// Spawning.
struct SpawnSettings {
    std::int32_t maxCountInRoom = 16;
    // Spawn time in seconds while spawning is boosted.
    std::int32_t boostedSpawnTime = 1;
};
POPPET_RECORD(SpawnSettings, maxCountInRoom, boostedSpawnTime)

// The world's rooms.
struct RoomSettings {
    // A new room stands this far to the right of the last one.
    std::int32_t roomPositionShift = 10;
};
POPPET_RECORD(RoomSettings, roomPositionShift)

// Income.
struct IncomeSettings {
    // Seconds of one idle-income wave.
    std::int32_t incomeWaveDelay = 5;
};
POPPET_RECORD(IncomeSettings, incomeWaveDelay)

// What counts as a swipe between rooms.
struct SwipeSettings {
    float minDirectionX = 0.85f;
    float maxDirectionY = 0.2f;
    float maxDistance = 150.0f;
};
POPPET_RECORD(SwipeSettings, minDirectionX, maxDirectionY, maxDistance)

// Offline income.
struct OfflineTimeIncome {
    // The longest absence that earns offline income.
    TimeData max;
    TimeData min;
    TimeData pauseMin;
};
POPPET_RECORD(OfflineTimeIncome, max, min, pauseMin)

// Box kinds and the levels of new dolls.
struct BoxDropChance {
    float specialBox = 0.5f;
    float maxChance = 1.0f;
    std::int32_t minAdditionalLevel = 1;
    // Upper end of the random level bonus, excluded.
    std::int32_t maxAdditionalLevel = 4;
    std::int32_t specialBoxMinAdditionalLevel = 1;
    std::int32_t giftBoxMinAdditionalLevel = 1;
};
POPPET_RECORD(BoxDropChance, specialBox, maxChance, minAdditionalLevel, maxAdditionalLevel,
              specialBoxMinAdditionalLevel, giftBoxMinAdditionalLevel)

// Gifts.
struct GiftDelayTime {
    // Delay of the next gift, in seconds.
    std::int64_t seconds = 10;
};
POPPET_RECORD(GiftDelayTime, seconds)

// In-app purchases.
struct InAppSettings {
    std::optional<TimeOfDay> timeForUpdateDailyDeals;
};
POPPET_RECORD(InAppSettings, timeForUpdateDailyDeals)

// The offline-income window.
struct OfflinePopupSettings {
    float spinnerRotatingTime = 5.0f;
    std::int32_t spinnerAdditionalCircles = 3;
    float rewardAnimationTime = 1.0f;
};
POPPET_RECORD(OfflinePopupSettings, spinnerRotatingTime, spinnerAdditionalCircles, rewardAnimationTime)

// The magic cauldron.
struct MagicCauldronSettings {
    TimeData freeMixCoolDown;
    TimeData mixCoolDown;
    std::int32_t mixCrystalCost = 0;
};
POPPET_RECORD(MagicCauldronSettings, freeMixCoolDown, mixCoolDown, mixCrystalCost)

// Booster offers.
struct BoosterOfferSettings {
    TimeData offerSpawnTime;
    TimeData offerAcceptTime;
};
POPPET_RECORD(BoosterOfferSettings, offerSpawnTime, offerAcceptTime)

// The root record. Built in code it has no member records; the asset
// supplies them.
struct MergeSettings {
    std::optional<SpawnSettings> spawnSettings;
    std::optional<RoomSettings> roomSettings;
    std::optional<IncomeSettings> incomeSettings;
    std::optional<SwipeSettings> swipeSettings;
    std::optional<OfflineTimeIncome> offlineTimeIncome;
    std::optional<BoxDropChance> boxDropChance;
    std::optional<GiftDelayTime> giftDelayTime;
    std::optional<InAppSettings> inAppSettings;
    std::int32_t priceCrystalLastUnit = 15;
    std::vector<std::int32_t> dividersForCrystalPrice{1, 2, 4};
    std::int32_t unitShopUnlockShift = 5;
    std::optional<OfflinePopupSettings> offlinePopupSettings;
    std::optional<MagicCauldronSettings> magicCauldronSettings;
    std::optional<BoosterOfferSettings> boosterOfferSettings;
};
POPPET_RECORD(MergeSettings, spawnSettings, roomSettings, incomeSettings, swipeSettings, offlineTimeIncome,
              boxDropChance, giftDelayTime, inAppSettings, priceCrystalLastUnit, dividersForCrystalPrice,
              unitShopUnlockShift, offlinePopupSettings, magicCauldronSettings, boosterOfferSettings)

}  // namespace game
