#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Color.h"

namespace game {

// Reads an HTML colour text: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" in
// hexadecimal digits of either case, or one of the colour names red, cyan,
// blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver,
// grey, gray, black, orange, brown, maroon, green, olive, navy, teal, aqua
// and magenta. Empty for any other text.
std::optional<engine::Color> ParseHtmlColor(std::string_view text);

}  // namespace game
