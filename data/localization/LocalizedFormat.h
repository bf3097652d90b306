#pragma once

#include <string>
#include <string_view>

namespace game {

class LocalizationDatabase;

// The text of a key in the current language with its placeholder replaced
// by the value ("Lv {level}" with "3" gives "Lv 3"). Without a table the
// value alone is shown.
std::string LocalizedFormat(const LocalizationDatabase* table, std::string_view key, std::string_view placeholder,
                            std::string_view value);

}  // namespace game
