#pragma once

#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "shell/save/SaveSection.h"

#include <cstdint>

namespace game {

// The main save record, file "saves". Besides the format flag and the moment
// it was built it holds one section per owner that keeps no file of its own.
// Sections stay in their stored JSON form here: each owner reads and writes
// its own record type, and the section of an owner that is not present is
// carried through untouched. An empty section is null.
struct SaveData {
    bool IsNewSaveDataFormat = true;
    std::int64_t saveTimestamp = 0;
    engine::json::Json rootData;
    engine::json::Json iapData;
    engine::json::Json tutorialData;
    engine::json::Json iapOfferSaveData;
    engine::json::Json progressData;
    engine::json::Json settingsData;
    engine::json::Json playerProgressData;
    engine::json::Json metaGameData;
    engine::json::Json gridCellsData;
    engine::json::Json dailyTasksServiceData;
    engine::json::Json tableUpgradeServiceData;
    engine::json::Json polaroidSavedDataset;
    engine::json::Json ritualAltarData;
    engine::json::Json evilSpiritData;
    engine::json::Json feedbackData;
    engine::json::Json dailyDealsData;

    // A record as this version builds it: the new format, stamped with the
    // given moment, an empty progress list and every other section empty.
    static SaveData Fresh(std::int64_t nowTicks);

    // One section by its kind.
    engine::json::Json& Section(ESaveSection section);
    const engine::json::Json& Section(ESaveSection section) const;
};

POPPET_RECORD(SaveData, IsNewSaveDataFormat, saveTimestamp, rootData, iapData, tutorialData, iapOfferSaveData,
              progressData, settingsData, playerProgressData, metaGameData, gridCellsData, dailyTasksServiceData,
              tableUpgradeServiceData, polaroidSavedDataset, ritualAltarData, evilSpiritData, feedbackData,
              dailyDealsData)

}  // namespace game
