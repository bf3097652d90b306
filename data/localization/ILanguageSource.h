#pragma once

#include <string>

namespace game {

// Where the localization learns the player's current language (the settings).
class ILanguageSource {
public:
    virtual ~ILanguageSource() = default;
    // The current language code ("Ru", "En").
    virtual std::string GetCurrentLanguage() const = 0;
};

}  // namespace game
