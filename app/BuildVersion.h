#pragma once

#include <string>
#include <string_view>

namespace app {

// The commit the game was built from, as git described it when the build
// was configured ("1df8463", "v0.2-3-g1df8463-dirty"), or "unknown" for a
// build outside a git checkout.
std::string_view BuildCommit();

// The line `poppet --version` prints: "poppet 0.1.0 (commit 1df8463)".
std::string VersionText();

}  // namespace app
