#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace game {

class MetaCharacterDatabase;

// The worksheet "Localizations for polaroid cards": for each god id (column
// "Character name") the localization key of the description of photos 1 to
// 5 (columns "1" to "5"). Blank cells and other columns are skipped; a row
// whose god the god table lacks is logged and skipped.
class PolaroidCardTexts {
public:
    static constexpr const char* kWorksheet = "Localizations for polaroid cards";

    // Reads the worksheet's text; a text that does not parse gives no keys (logged).
    static PolaroidCardTexts Parse(const std::string& text, const MetaCharacterDatabase* gods);
    // Reads the worksheet file; a missing file gives no keys (logged).
    static PolaroidCardTexts Load(const std::filesystem::path& file, const MetaCharacterDatabase* gods);

    // The key of the description of photo index (from 0), or "{god}PolaroidCard{n}" when the table has none.
    std::string GetLocalizationKey(const std::string& godId, int index) const;
    std::size_t Count() const { return keys_.size(); }

private:
    std::map<std::string, std::map<int, std::string>> keys_;
};

}  // namespace game
