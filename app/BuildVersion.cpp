/*
 * Joins the application version and the commit into the version line.
 */
#include "app/BuildVersion.h"

#include "shell/startup/ApplicationVersion.h"

#ifndef POPPET_BUILD_COMMIT
// Without a commit from the build, the version line ends in "(commit unknown)".
#define POPPET_BUILD_COMMIT "unknown"
#endif

namespace app {

#ifdef POPPET_PROJECT_VERSION
// A mismatch stops the compile.
static_assert(game::kApplicationVersion == std::string_view(POPPET_PROJECT_VERSION),
              "the version the settings window shows is the version the build and the package carry");
#endif

std::string_view BuildCommit() { return POPPET_BUILD_COMMIT; }

std::string VersionText() {
    return "poppet " + std::string(game::kApplicationVersion) + " (commit " + std::string(BuildCommit()) + ")";
}

}  // namespace app
