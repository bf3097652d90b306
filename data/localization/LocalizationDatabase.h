#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/localization/ILanguageSource.h"
#include "data/localization/LocalizeModel.h"
#include "data/localization/LocalizeSaveData.h"
#include "data/tables/core/AbstractDatabase.h"
#include "engine/json/Json.h"

namespace engine {
class Object;
}

namespace game {

// Every text the player reads, by key and language: the worksheet "Data"
// with the key column "Key" and one column per language (a column "Default"
// may hold texts that serve every language). Texts are read in the current
// language of the settings. The table is stored flattened, one triple of
// key, language and text per cell, with the list of languages.
class LocalizationDatabase final : public AbstractDatabase<std::vector<LocalizeModel>> {
public:
    // The language texts fall back to when the current one is not in the table.
    static constexpr std::string_view kDefaultLanguage = "En";
    // The column whose texts serve any language that a row lacks.
    static constexpr std::string_view kDefaultColumn = "Default";
    // What the player sees for a key without a text.
    static constexpr std::string_view kMissingText = "NULL";

    // Takes the source of the current language (the settings); without one
    // every text is read in the default language.
    void Construct(const ILanguageSource* settingsService);

    // The text of a key in the current language; context (optional) names
    // the object that shows it in the log. An unknown key logs
    // "LocalizationDatabase is not contains (<key>)" and gives "NULL". A row
    // without a text for the language gives its "Default" text, else its
    // default-language text (with a warning), else "NULL" (logged).
    std::string GetTextInCurrentLocale(std::string_view fieldName, const engine::Object* context = nullptr) const;
    // The text of a key in a given language; "NULL" (logged) when it has none.
    std::string GetLocalizeText(std::string_view fieldName, std::string_view language) const;
    // True when some row has the key.
    bool IsContainsField(std::string_view fieldName) const;
    // The languages in order of first appearance, without "Default"; a copy.
    std::vector<std::string> GetLanguagesList() const;
    // The language texts are read in now: the settings' language when the
    // table has it, else the default language (warned about once per language).
    std::string CurrentLanguage() const;

    std::string AssociatedSheet() const override { return LocalizationSheetId(); }
    std::string AssociatedWorksheet() const override { return "Data"; }
    std::string KeyColumn() const override { return "Key"; }
    std::vector<std::string> KnownColumns() const override { return {}; }

    // Rebuilds the stored form (triples and languages) from the rows.
    void OnBeforeSerialize();
    // Rebuilds the rows from the stored triples: triples of one key merge
    // into one row, the first text per language winning.
    void OnAfterDeserialize();
    // The stored form as JSON, {"localizeSave": [...], "languageList": [...]}.
    engine::json::Json ToStoredJson();
    // Reads the stored form and rebuilds the rows; false (logged, the table
    // unchanged) when the value is not a stored localization.
    bool FromStoredJson(const engine::json::Json& stored);
    // The stored triples.
    const std::vector<LocalizeSaveData>& LocalizeSave() const { return localizeSave; }

    // The id of the localization's own spreadsheet document (empty until set).
    static const std::string& LocalizationSheetId();
    static void SetLocalizationSheetId(std::string id);

protected:
    std::vector<LocalizeModel> Parse(const Worksheet& worksheet) override;
    // An imported worksheet reads as its stored form would.
    void OnDataReplaced() override;

private:
    const LocalizeModel* FindRow(std::string_view fieldName) const;
    bool HasLanguage(std::string_view language) const;
    // Warns once per text about a missing language.
    void WarnOnce(const std::string& message) const;

    const ILanguageSource* settingsService_ = nullptr;
    std::vector<LocalizeSaveData> localizeSave;
    std::vector<std::string> languageList;
    mutable std::vector<std::string> warned_;
};

}  // namespace game
