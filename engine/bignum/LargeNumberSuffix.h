#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The suffix that names a magnitude: none at 0 or below, "K", "M", "B", "T"
// for 1 to 4, then two lower-case letters "aa", "ab", ... "az", "ba", ...
// "zz" (magnitudes 5 to 680), then three letters "aaa", ... and so on.
std::string MagnitudeSuffix(int magnitude);

// The magnitude a suffix names (0 for the empty suffix); empty when the text
// is not a suffix.
std::optional<int> MagnitudeOfSuffix(std::string_view suffix);

}  // namespace engine
