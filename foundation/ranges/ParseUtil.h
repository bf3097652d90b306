#pragma once

#include <optional>
#include <string_view>

#include "engine/text/Culture.h"

namespace game {

// Reads numbers held as text (remote values) whatever culture wrote them:
// first under the game's current number culture, then "en-US", then the
// invariant culture; the first culture that accepts the text gives its value.
//
// The current number culture is a setting of the game, never the host's
// locale. It starts as "ru-RU" (decimal comma, no-break space between
// groups), because the built-in remote defaults write reals with a decimal
// comma ("0,58", "2,5"): so those read 0.58 and 2.5 on every machine, while
// texts with a decimal point ("1.5") are refused by it and read by "en-US".
class ParseUtil {
public:
    // The number as a double; text that no culture accepts logs
    // "Can not parse string value: \"<text>\" to double value!" and reads 0.
    static double Parse(std::string_view text);
    // The number, or nothing (without a log) when no culture accepts the text.
    static std::optional<double> TryParse(std::string_view text);

    // The culture tried first.
    static const engine::text::Culture& CurrentCulture();
    // Makes a copy of the culture the one tried first.
    static void SetCurrentCulture(const engine::text::Culture& culture);
    // The culture tried first when the game starts.
    static const engine::text::Culture& DefaultCulture();
};

}  // namespace game
