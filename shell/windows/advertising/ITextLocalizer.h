#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/signal/Connection.h"

namespace game {

// What views of the window framework need of the localization: the text of
// a key in the current language, and word when the language changes.
class ITextLocalizer {
public:
    virtual ~ITextLocalizer() = default;
    // The key's text in the current language.
    virtual std::string GetTextInCurrentLocale(std::string_view fieldName) const = 0;
    // Calls the handler after every change of language, while the connection lives.
    [[nodiscard]] virtual engine::Connection SubscribeLanguageChanged(std::function<void()> handler) = 0;
};

}  // namespace game
