#pragma once

#include <string>
#include <string_view>

namespace game {

// The language the device's system is set to.
class ISystemLanguage {
public:
    virtual ~ISystemLanguage() = default;

    // The system language as a lower-case ISO 639-1 code ("en", "ru"), or an
    // empty text when it is not known.
    virtual std::string Code() const = 0;
};

// The host's language, from the locale variables LC_ALL, LC_MESSAGES and
// LANG, the first that is set and names a language ("ru_RU.UTF-8" is "ru").
class HostSystemLanguage final : public ISystemLanguage {
public:
    std::string Code() const override;
};

// The language code of a locale name: its part before any '_', '-', '.' or
// '@', lower-cased; empty for "C", "POSIX" and empty names.
std::string LanguageCodeOfLocale(std::string_view locale);

// The settings' language on a first start: "Ru" when the system language is
// Russian, "En" for every other language.
std::string DefaultLanguageFor(std::string_view systemLanguageCode);

}  // namespace game
