/*
 * Reduces locale names to bare language codes and picks the first-start language from them; the
 * host lookup and the default choice share one parser.
 */
#include "shell/settings/SystemLanguage.h"

#include <cctype>
#include <cstdlib>

namespace game {

std::string LanguageCodeOfLocale(std::string_view locale) {
    // Without a separator the position is npos, and substr then takes the whole name.
    const std::size_t end = locale.find_first_of("_-.@");
    std::string code(locale.substr(0, end));
    // The unsigned char cast is needed because tolower is undefined for negative values.
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (code == "c" || code == "posix") return "";
    return code;
}

std::string HostSystemLanguage::Code() const {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        std::string code = LanguageCodeOfLocale(value);
        // LC_ALL=C gives an empty code, so LANG=ru_RU.UTF-8 can still answer "ru".
        if (!code.empty()) return code;
    }
    return "";
}

std::string DefaultLanguageFor(std::string_view systemLanguageCode) {
    return LanguageCodeOfLocale(systemLanguageCode) == "ru" ? "Ru" : "En";
}

}  // namespace game
