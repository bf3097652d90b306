#pragma once

#include "app/CommandLine.h"

namespace app {

// The exit code of a run whose final save failed.
inline constexpr int kUnsavedExitCode = 3;

// Builds the game from the options and runs it until it quits. Returns the
// process exit code: 0, 1 when the game cannot start or run, or
// kUnsavedExitCode when its final save failed.
int Run(const CommandLine& options);

}  // namespace app
