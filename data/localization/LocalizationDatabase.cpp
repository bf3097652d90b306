/*
 * Turns the localization worksheet or its stored JSON into the rows of `data` and answers text
 * lookups from them. Parse reads a worksheet into rows, and OnDataReplaced passes them through the
 * stored triples and back, so an import and a load both end in OnAfterDeserialize under the same
 * merging rules. Lookups find the row by a linear scan and then choose a text by language. The
 * language list comes from the rows on an import and from the JSON on a load.
 */
#include "data/localization/LocalizationDatabase.h"

#include <algorithm>
#include <utility>

#include "data/tables/core/TableParser.h"
#include "engine/core/Object.h"
#include "engine/json/Record.h"
#include "engine/log/Log.h"

namespace game {
namespace {

// The stored form of the table.
struct LocalizationStoredForm {
    std::vector<LocalizeSaveData> localizeSave;
    std::vector<std::string> languageList;
};

POPPET_RECORD(LocalizationStoredForm, localizeSave, languageList)

std::string& SheetIdStorage() {
    // A function-local static is built on first use, so static initialisers elsewhere can set the
    // id early; all databases share the one id.
    static std::string id;
    return id;
}

}  // namespace

const std::string& LocalizationDatabase::LocalizationSheetId() { return SheetIdStorage(); }

void LocalizationDatabase::SetLocalizationSheetId(std::string id) { SheetIdStorage() = std::move(id); }

// The pointer is kept without ownership, so the source must outlive the database or be replaced
// here.
void LocalizationDatabase::Construct(const ILanguageSource* settingsService) { settingsService_ = settingsService; }

std::vector<LocalizeModel> LocalizationDatabase::Parse(const Worksheet& worksheet) {
    std::vector<LocalizeModel> rows;
    const std::string keyColumn = KeyColumn();
    for (const WorksheetCell* keyCell : worksheet.Column(keyColumn)) {
        // The heading cell holds the column's own name, so a row whose key is exactly "Key" is
        // taken for it and skipped.
        if (keyCell->text == keyColumn) continue;
        // A key of "--" ends the table; rows below it are not read.
        if (keyCell->text == "--") break;
        if (TableParser::IsBlank(keyCell->text)) continue;
        LocalizeModel model;
        model.fieldName = keyCell->text;
        // rowNumber counts from 1 while Rows() is indexed from 0, so row 5 is element 4.
        for (const WorksheetCell& cell : worksheet.Rows()[static_cast<std::size_t>(keyCell->rowNumber - 1)]) {
            // Empty cells are left out instead of being stored as "", which lets Find return null
            // and the fallback texts apply.
            if (TableParser::IsBlank(cell.text) || cell.column == keyColumn || cell.column.empty()) continue;
            model.Add(cell.column, cell.text);
        }
        rows.push_back(std::move(model));
    }
    return rows;
}

// The round trip merges rows that repeat a key, drops keys without a single text, since they yield
// no triple, and fills languageList.
void LocalizationDatabase::OnDataReplaced() {
    OnBeforeSerialize();
    OnAfterDeserialize();
}

void LocalizationDatabase::OnBeforeSerialize() {
    localizeSave.clear();
    languageList.clear();
    for (const LocalizeModel& row : data) {
        for (const auto& [language, text] : row.values) {
            localizeSave.push_back({row.fieldName, language, text});
            // A row with "Default" and "Ru" texts writes two triples but lists only "Ru", so the
            // fallback column is not offered as a language.
            if (language != kDefaultColumn && !HasLanguage(language)) languageList.push_back(language);
        }
    }
}

void LocalizationDatabase::OnAfterDeserialize() {
    std::vector<LocalizeModel> rows;
    for (const LocalizeSaveData& triple : localizeSave) {
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const LocalizeModel& model) { return model.fieldName == triple.fieldName; });
        if (row == rows.end()) {
            LocalizeModel model;
            model.fieldName = triple.fieldName;
            model.Add(triple.language, triple.value);
            rows.push_back(std::move(model));
        } else {
            row->Add(triple.language, triple.value);
        }
    }
    data = std::move(rows);
    warned_.clear();
}

engine::json::Json LocalizationDatabase::ToStoredJson() {
    OnBeforeSerialize();
    return engine::json::ToJson(LocalizationStoredForm{localizeSave, languageList});
}

bool LocalizationDatabase::FromStoredJson(const engine::json::Json& stored) {
    if (!stored.is_object() || !stored.contains("localizeSave")) {
        const std::string worksheet = AssociatedWorksheet();
        engine::log::Error("[" + worksheet +
                           "] the stored localization is not an object with \"localizeSave\"; the table keeps its "
                           "previous content");
        return false;
    }
    LocalizationStoredForm form;
    engine::json::FromJson(stored, form);
    localizeSave = std::move(form.localizeSave);
    // Taken as stored, not derived from the triples; the next OnBeforeSerialize derives it again
    // from the rows.
    languageList = std::move(form.languageList);
    OnAfterDeserialize();
    return true;
}

// The pointer leads into `data` and is valid only until the rows are next replaced.
const LocalizeModel* LocalizationDatabase::FindRow(std::string_view fieldName) const {
    for (const LocalizeModel& row : data) {
        if (row.fieldName == fieldName) return &row;
    }
    return nullptr;
}

bool LocalizationDatabase::HasLanguage(std::string_view language) const {
    return std::find(languageList.begin(), languageList.end(), language) != languageList.end();
}

bool LocalizationDatabase::IsContainsField(std::string_view fieldName) const { return FindRow(fieldName) != nullptr; }

std::vector<std::string> LocalizationDatabase::GetLanguagesList() const { return languageList; }

void LocalizationDatabase::WarnOnce(const std::string& message) const {
    if (std::find(warned_.begin(), warned_.end(), message) != warned_.end()) return;
    warned_.push_back(message);
    engine::log::Warning(message);
}

std::string LocalizationDatabase::CurrentLanguage() const {
    std::string wanted = settingsService_ != nullptr ? settingsService_->GetCurrentLanguage()
                                                     : std::string(kDefaultLanguage);
    // An empty list leaves nothing to fall back to, and the test also keeps front() below from
    // reading an empty vector.
    if (HasLanguage(wanted) || languageList.empty()) return wanted;
    std::string fallback = HasLanguage(kDefaultLanguage) ? std::string(kDefaultLanguage) : languageList.front();
    WarnOnce("LocalizationDatabase has no language \"" + wanted + "\"; texts are shown in \"" + fallback + "\"");
    return fallback;
}

std::string LocalizationDatabase::GetTextInCurrentLocale(std::string_view fieldName,
                                                         const engine::Object* context) const {
    const LocalizeModel* row = FindRow(fieldName);
    if (row == nullptr) {
        std::string message = "LocalizationDatabase is not contains (" + std::string(fieldName) + ")";
        if (context != nullptr) message += " on \"" + context->Name() + "\"";
        engine::log::Error(message);
        return std::string(kMissingText);
    }
    const std::string language = CurrentLanguage();
    if (const std::string* text = row->Find(language)) return *text;
    if (const std::string* text = row->Find(kDefaultColumn)) return *text;
    // When the language is already "En" this repeats a lookup that has just failed, and control
    // goes on to the error.
    if (const std::string* text = row->Find(kDefaultLanguage)) {
        WarnOnce("LocalizationDatabase has no \"" + language + "\" text for (" + row->fieldName + "); the \"" +
                 std::string(kDefaultLanguage) + "\" text is shown");
        return *text;
    }
    engine::log::Error("LocalizationDatabase has no \"" + language + "\" text for (" + row->fieldName + ")");
    return std::string(kMissingText);
}

std::string LocalizationDatabase::GetLocalizeText(std::string_view fieldName, std::string_view language) const {
    const LocalizeModel* row = FindRow(fieldName);
    // Only the exact language counts here: neither "Default" nor "En" is tried, and an unknown key
    // ends in the same log line.
    const std::string* text = row != nullptr ? row->Find(language) : nullptr;
    if (text != nullptr) return *text;
    engine::log::Error("LocalizationDatabase has no \"" + std::string(language) + "\" text for (" +
                       std::string(fieldName) + ")");
    return std::string(kMissingText);
}

}  // namespace game
