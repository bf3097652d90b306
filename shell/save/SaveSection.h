#pragma once

#include <cstddef>
#include <string_view>

namespace game {

// The sections of the main save that belong to one owner each, in the order
// the main file stores them (after the format flag and the save time).
enum class ESaveSection {
    RootData,
    IapData,
    TutorialData,
    IapOfferSaveData,
    ProgressData,
    SettingsData,
    PlayerProgressData,
    MetaGameData,
    GridCellsData,
    DailyTasksServiceData,
    TableUpgradeServiceData,
    PolaroidSavedDataset,
    RitualAltarData,
    EvilSpiritData,
    FeedbackData,
    DailyDealsData,
};

inline constexpr std::size_t kSaveSectionCount = 16;

// The field name a section has in the main file ("rootData").
std::string_view SectionFieldName(ESaveSection section);

}  // namespace game
