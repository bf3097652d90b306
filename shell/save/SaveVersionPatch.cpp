#include "shell/save/SaveVersionPatch.h"

#include "engine/json/ReadPath.h"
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
    std::string_view oldName;
    std::string_view fileName;
    std::string_view wrapperListField;  // empty: the section is the record itself
};

// In the order the conversion writes them. The names are the fields of the
// old single-file record (the old main save's format, OldSaveDataFormat).
const MovedSection kMovedSections[] = {
    {"lootSaveData", kLootFileName, ""},
    {"offerData", kOfferFileName, ""},
    {"energySaveData", kEnergyFileName, ""},
    {"skullsData", kSkullsFileName, ""},
    {"walletData", kWalletFileName, ""},
    {"rewardedAdsData", kRewardedAdsFileName, ""},
    {"interstitialData", kInterstitialFileName, ""},
    {"boosterData", kBoosterFileName, "boosterDataset"},
    {"eventData", kGameEventFileName, "eventDataset"},
    {"boosterOfferData", kBoosterOfferFileName, "boosterOfferDataset"},
};

}  // namespace

SaveVersionPatch::SaveVersionPatch(FileWriter writer) : writer_(std::move(writer)) {}

SaveVersionPatch::Result SaveVersionPatch::ConvertDataToNewFormat(const Json& mainSave) {
    // Only the format flag and the moved sections are looked at, in place:
    // nothing else of the save is copied.
    Result result;
    engine::json::detail::RootScope root("OldSaveDataFormat");
    if (!engine::json::detail::ExpectObject(mainSave)) {
        result.complete = false;
        return result;
    }
    bool isNewFormat = OldSaveDataFormat{}.IsNewSaveDataFormat;
    if (const auto flag = mainSave.find("IsNewSaveDataFormat"); flag != mainSave.end()) {
        engine::json::detail::PathScope scope("IsNewSaveDataFormat");
        engine::json::FromJson(*flag, isNewFormat);
    }
    if (isNewFormat) return result;

    result.converted = true;
    for (const MovedSection& moved : kMovedSections) {
        const auto found = mainSave.find(moved.oldName);
        if (found == mainSave.end()) continue;
        const Json& section = *found;
        bool written = false;
        if (moved.wrapperListField.empty()) {
            if (!section.is_object()) continue;
            written = writer_(moved.fileName, section);
        } else {
            if (!section.is_array()) continue;
            Json record = Json::object();
            record[std::string(moved.wrapperListField)] = section;
            written = writer_(moved.fileName, record);
        }
        if (!written) {
            engine::log::Error("Could not move the old save's section \"" + std::string(moved.oldName) +
                               "\" to its file \"" + std::string(moved.fileName) + "\"");
            result.complete = false;
        }
    }
    return result;
}

}  // namespace game
