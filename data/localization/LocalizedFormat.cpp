/*
 * Fills the placeholder of a localized text; the table is asked on each call, so a language change
 * shows in the next text.
 */
#include "data/localization/LocalizedFormat.h"

#include "data/localization/LocalizationDatabase.h"
#include "foundation/text/TextReplace.h"

namespace game {

std::string LocalizedFormat(const LocalizationDatabase* table, std::string_view key, std::string_view placeholder,
                            std::string_view value) {
    if (table == nullptr) return std::string(value);
    return ReplaceAll(table->GetTextInCurrentLocale(key), placeholder, value);
}

}  // namespace game
