/*
 * Builds a lookup from god id and photo number to a localization key out of CSV text. Load reads
 * the file and hands its text to Parse, which finds the columns by their header names, so their
 * order in the sheet is free. Lookups do not fail: GetLocalizationKey composes a default key
 * wherever the table has a gap.
 */
#include "activities/polaroids/PolaroidCardTexts.h"

#include "data/tables/core/Csv.h"
#include "data/tables/gods/MetaCharacterDatabase.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

// Moves both ends inward past whitespace; text of nothing but whitespace gives an empty string.
// The casts are needed because std::isspace is undefined for negative char values.
std::string Trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

}  // namespace

PolaroidCardTexts PolaroidCardTexts::Parse(const std::string& text, const MetaCharacterDatabase* gods) {
    PolaroidCardTexts table;
    if (gods != nullptr) {
        // Indexing the map creates an empty entry, so Count includes every god of the table, even
        // one without a row.
        for (const MetaCharacterVo& god : gods->GetData()) table.keys_[god.id];
    }
    std::string error;
    const auto rows = ParseCsv(text, &error);
    if (!rows || rows->empty()) {
        engine::log::Error(std::string("The worksheet \"") + kWorksheet + "\" does not read: " + error);
        return table;
    }
    const std::vector<std::string>& header = rows->front();
    int keyColumn = -1;
    std::map<int, int> photoColumns;
    for (std::size_t c = 0; c < header.size(); ++c) {
        const std::string name = Trimmed(header[c]);
        if (name == "Character name") keyColumn = static_cast<int>(c);
        // Maps column position to photo number: the header "Character name,1,2" gives 1 to 1 and 2
        // to 2.
        if (name.size() == 1 && name[0] >= '1' && name[0] <= '5') photoColumns[static_cast<int>(c)] = name[0] - '0';
    }
    if (keyColumn < 0) {
        engine::log::Error(std::string("The worksheet \"") + kWorksheet + "\" has no column \"Character name\"");
        return table;
    }
    for (std::size_t r = 1; r < rows->size(); ++r) {
        const std::vector<std::string>& row = (*rows)[r];
        if (static_cast<int>(row.size()) <= keyColumn) continue;
        const std::string god = Trimmed(row[static_cast<std::size_t>(keyColumn)]);
        if (god.empty()) continue;
        if (gods != nullptr && !gods->IsValidId(god)) {
            engine::log::Error(std::string("The worksheet \"") + kWorksheet + "\" names the god \"" + god +
                               "\", whom the god table lacks; the row is skipped");
            continue;
        }
        for (const auto& [column, number] : photoColumns) {
            if (column >= static_cast<int>(row.size())) continue;
            const std::string& cell = row[static_cast<std::size_t>(column)];
            // Blank cells store nothing, so when a god has two rows the later one replaces just
            // the keys it fills in.
            if (!Trimmed(cell).empty()) table.keys_[god][number] = cell;
        }
    }
    return table;
}

PolaroidCardTexts PolaroidCardTexts::Load(const std::filesystem::path& file, const MetaCharacterDatabase* gods) {
    const std::optional<std::string> text = engine::io::ReadAllText(file);
    if (!text) {
        engine::log::Error("The worksheet \"" + file.string() + "\" cannot be read; the photos' descriptions use their default keys");
        // A header without rows still registers the gods, each with no keys.
        return Parse("Character name\n", gods);
    }
    return Parse(*text, gods);
}

std::string PolaroidCardTexts::GetLocalizationKey(const std::string& godId, int index) const {
    const auto god = keys_.find(godId);
    if (god != keys_.end()) {
        // Indexes count from 0 and the sheet from 1: index 2 looks up 3, and without a key ends in
        // "PolaroidCard3".
        const auto key = god->second.find(index + 1);
        if (key != god->second.end()) return key->second;
    }
    return godId + "PolaroidCard" + std::to_string(index + 1);
}

}  // namespace game
