#pragma once

#include "data/remote/IRemoteValues.h"

#include <optional>
#include <string_view>

namespace game {

// Reads a plain decimal text whatever its decimal mark: an optional sign,
// digits, and at most one '.' or ',' followed by digits. "0,58" and "0.58"
// both read 0.58, on any machine and under any culture. Nothing for any
// other text.
std::optional<double> ParsePlainDecimal(std::string_view text);

// Reads a real tunable: a plain decimal text as ParsePlainDecimal reads it
// (inside the key's range, RemoteValueRanges), any other text by the remote
// configuration's own number rules.
double ReadRemoteReal(const IRemoteValues& remote, std::string_view key);

}  // namespace game
