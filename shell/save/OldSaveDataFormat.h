/*
 * Mirrors the single-file save as a plain record: a flag, two 64-bit numbers and one raw JSON
 * value per section. Because the sections are not parsed into types here, a reader can pass each
 * on without knowing its shape.
 */
#pragma once

#include "engine/json/Json.h"
#include "engine/json/Record.h"

#include <cstdint>

namespace game {

// The main save of earlier versions, which kept the whole game in one file.
// Read only, to move its sections into the component files; sections stay
// in their stored JSON form.
struct OldSaveDataFormat {
    bool IsNewSaveDataFormat = false;
    std::int64_t saveTimestamp = 0;
    // Each section is a default-built Json until the record is filled.
    engine::json::Json rootData;
    engine::json::Json iapData;
    engine::json::Json walletData;
    engine::json::Json tutorialData;
    engine::json::Json iapOfferSaveData;
    engine::json::Json progressData;
    engine::json::Json settingsData;
    engine::json::Json boosterData;
    engine::json::Json playerProgressData;
    engine::json::Json eventData;
    std::int64_t saveDateTime = 0;
    engine::json::Json metaGameData;
    engine::json::Json gridCellsData;
    engine::json::Json interstitialData;
    engine::json::Json boosterOfferData;
    engine::json::Json dailyTasksServiceData;
    engine::json::Json rewardedAdsData;
    engine::json::Json offerData;
    engine::json::Json tableUpgradeServiceData;
    // The SaveData ending here and on lootSaveData differs from most neighbours; the record list
    // below uses the same spelling, so rename neither alone.
    engine::json::Json energySaveData;
    engine::json::Json polaroidSavedDataset;
    engine::json::Json ritualAltarData;
    engine::json::Json skullsData;
    engine::json::Json lootSaveData;
    engine::json::Json evilSpiritData;
    engine::json::Json feedbackData;
};

// The macro sees only the members named here, and the list now covers the whole struct. A field
// added above but not here would be left out of the record.
POPPET_RECORD(OldSaveDataFormat, IsNewSaveDataFormat, saveTimestamp, rootData, iapData, walletData, tutorialData,
              iapOfferSaveData, progressData, settingsData, boosterData, playerProgressData, eventData, saveDateTime,
              metaGameData, gridCellsData, interstitialData, boosterOfferData, dailyTasksServiceData,
              rewardedAdsData, offerData, tableUpgradeServiceData, energySaveData, polaroidSavedDataset,
              ritualAltarData, skullsData, lootSaveData, evilSpiritData, feedbackData)

}  // namespace game
