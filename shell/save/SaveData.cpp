/*
 * Maps each section kind to its JSON field name and to the member of the save record that holds
 * it, and builds a new record. The two switches run in parallel: a new section needs a case in
 * both, besides its member and its entry in the record's field list. SaveDataService uses the
 * lookup to write a section whose owner is absent, and a fresh record for a section no load step
 * claims.
 */
#include "shell/save/SaveData.h"

namespace game {

// Each name is spelled exactly like its SaveData member. The views point at string literals, so
// they stay valid for the whole run.
std::string_view SectionFieldName(ESaveSection section) {
    switch (section) {
        case ESaveSection::RootData: return "rootData";
        case ESaveSection::IapData: return "iapData";
        case ESaveSection::TutorialData: return "tutorialData";
        case ESaveSection::IapOfferSaveData: return "iapOfferSaveData";
        case ESaveSection::ProgressData: return "progressData";
        case ESaveSection::SettingsData: return "settingsData";
        case ESaveSection::PlayerProgressData: return "playerProgressData";
        case ESaveSection::MetaGameData: return "metaGameData";
        case ESaveSection::GridCellsData: return "gridCellsData";
        case ESaveSection::DailyTasksServiceData: return "dailyTasksServiceData";
        case ESaveSection::TableUpgradeServiceData: return "tableUpgradeServiceData";
        case ESaveSection::PolaroidSavedDataset: return "polaroidSavedDataset";
        case ESaveSection::RitualAltarData: return "ritualAltarData";
        case ESaveSection::EvilSpiritData: return "evilSpiritData";
        case ESaveSection::FeedbackData: return "feedbackData";
        case ESaveSection::DailyDealsData: return "dailyDealsData";
    }
    // Reached only by a value outside the listed kinds; with no default case, compilers can warn
    // about a kind left out above.
    return "";
}

SaveData SaveData::Fresh(std::int64_t nowTicks) {
    SaveData data;
    data.IsNewSaveDataFormat = true;
    data.saveTimestamp = nowTicks;
    // An empty array is written as [], whereas the other sections stay null.
    data.progressData = engine::json::Json::array();
    return data;
}

// The reference points into this record, so it must not outlive it.
const engine::json::Json& SaveData::Section(ESaveSection section) const {
    switch (section) {
        case ESaveSection::RootData: return rootData;
        case ESaveSection::IapData: return iapData;
        case ESaveSection::TutorialData: return tutorialData;
        case ESaveSection::IapOfferSaveData: return iapOfferSaveData;
        case ESaveSection::ProgressData: return progressData;
        case ESaveSection::SettingsData: return settingsData;
        case ESaveSection::PlayerProgressData: return playerProgressData;
        case ESaveSection::MetaGameData: return metaGameData;
        case ESaveSection::GridCellsData: return gridCellsData;
        case ESaveSection::DailyTasksServiceData: return dailyTasksServiceData;
        case ESaveSection::TableUpgradeServiceData: return tableUpgradeServiceData;
        case ESaveSection::PolaroidSavedDataset: return polaroidSavedDataset;
        case ESaveSection::RitualAltarData: return ritualAltarData;
        case ESaveSection::EvilSpiritData: return evilSpiritData;
        case ESaveSection::FeedbackData: return feedbackData;
        case ESaveSection::DailyDealsData: return dailyDealsData;
    }
    return dailyDealsData;
}

engine::json::Json& SaveData::Section(ESaveSection section) {
    // The cast to const selects the other overload; without it this function would call itself
    // forever. Casting const away again is sound because this object is not const here.
    return const_cast<engine::json::Json&>(static_cast<const SaveData&>(*this).Section(section));
}

}  // namespace game
