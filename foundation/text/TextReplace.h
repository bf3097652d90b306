#pragma once

#include <string>
#include <string_view>

namespace game {

// The text with every occurrence of the placeholder replaced by the value,
// left to right; a value that contains the placeholder is not replaced again.
// An empty placeholder changes nothing.
std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value);

}  // namespace game
