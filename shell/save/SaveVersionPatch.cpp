#include "shell/save/SaveVersionPatch.h"

#include "engine/log/Log.h"
#include "shell/save/OldSaveDataFormat.h"
#include "shell/save/SaveFileNames.h"

#include <string>
#include <utility>

namespace game {
namespace {

using engine::json::Json;

// An old section that now lives in a component file. A list section is
// written inside the wrapper record's list field.
struct MovedSection {
    Json OldSaveDataFormat::*field;
    std::string_view oldName;
    std::string_view fileName;
    std::string_view wrapperListField;  // empty: the section is the record itself
};

// In the order the conversion writes them.
const MovedSection kMovedSections[] = {
    {&OldSaveDataFormat::lootSaveData, "lootSaveData", kLootFileName, ""},
    {&OldSaveDataFormat::offerData, "offerData", kOfferFileName, ""},
    {&OldSaveDataFormat::energySaveData, "energySaveData", kEnergyFileName, ""},
    {&OldSaveDataFormat::skullsData, "skullsData", kSkullsFileName, ""},
    {&OldSaveDataFormat::walletData, "walletData", kWalletFileName, ""},
    {&OldSaveDataFormat::rewardedAdsData, "rewardedAdsData", kRewardedAdsFileName, ""},
    {&OldSaveDataFormat::interstitialData, "interstitialData", kInterstitialFileName, ""},
    {&OldSaveDataFormat::boosterData, "boosterData", kBoosterFileName, "boosterDataset"},
    {&OldSaveDataFormat::eventData, "eventData", kGameEventFileName, "eventDataset"},
    {&OldSaveDataFormat::boosterOfferData, "boosterOfferData", kBoosterOfferFileName, "boosterOfferDataset"},
};

}  // namespace

SaveVersionPatch::SaveVersionPatch(FileWriter writer) : writer_(std::move(writer)) {}

SaveVersionPatch::Result SaveVersionPatch::ConvertDataToNewFormat(const Json& mainSave) {
    Result result;
    OldSaveDataFormat old;
    if (!engine::json::FromJson(mainSave, old)) {
        result.complete = false;
        return result;
    }
    if (old.IsNewSaveDataFormat) return result;

    result.converted = true;
    for (const MovedSection& moved : kMovedSections) {
        const Json& section = old.*moved.field;
        Json record;
        if (moved.wrapperListField.empty()) {
            if (!section.is_object()) continue;
            record = section;
        } else {
            if (!section.is_array()) continue;
            record = Json::object();
            record[std::string(moved.wrapperListField)] = section;
        }
        if (!writer_(moved.fileName, record)) {
            engine::log::Error("Could not move the old save's section \"" + std::string(moved.oldName) +
                               "\" to its file \"" + std::string(moved.fileName) + "\"");
            result.complete = false;
        }
    }
    return result;
}

}  // namespace game
