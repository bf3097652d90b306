#pragma once

#include "app/CommandLine.h"

#include <optional>
#include <string>

namespace app {

// What must hold before the game starts, or the one line saying what does
// not: the data folder can be created and takes new files, the script can
// be read, and the screenshot's folder takes new files (a file already there
// must be a file that can be replaced). Nothing is logged and no save file is
// touched; a probe file is created and removed at once.
std::optional<std::string> CheckStartOptions(const CommandLine& options);

}  // namespace app
