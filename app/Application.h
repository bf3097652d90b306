#pragma once

#include "app/CommandLine.h"

namespace app {

// Builds the game from the options and runs it until it quits. Returns the
// process exit code.
int Run(const CommandLine& options);

}  // namespace app
