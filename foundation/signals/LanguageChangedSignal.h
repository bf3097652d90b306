#pragma once

#include <string>
#include <utility>

namespace game {

// The player picked another language; every localized text refreshes.
class LanguageChangedSignal {
public:
    explicit LanguageChangedSignal(std::string language) : language_(std::move(language)) {}

    // The new language code ("En", "Ru", ...).
    const std::string& Language() const { return language_; }

private:
    std::string language_;
};

}  // namespace game
