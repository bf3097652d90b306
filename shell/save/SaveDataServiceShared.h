#pragma once

// What the save service's source files share: the count of full resets of
// the saved game in this run, and the quoting of names in its messages.

#include <cstdint>
#include <string>
#include <string_view>

namespace game::save_detail {

// Counts the full resets of the saved game in this run. A service writes
// only while the count is the one it loaded under.
std::uint64_t& ResetGeneration();

// A name in double quotes, for a logged message.
inline std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted.append(text).append("\"");
    return quoted;
}

}  // namespace game::save_detail
