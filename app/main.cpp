/*
 * Turns the command line into an exit code: bad options print the error and usage to stderr and
 * give 2, help, checked before version, gives 0 like it, and otherwise app::Run decides.
 */
#include "app/Application.h"
#include "app/BuildVersion.h"
#include "app/CommandLine.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "poppet: %s\n%s", parsed.error.c_str(), app::UsageText().c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    if (parsed.options->version) {
        std::printf("%s\n", app::VersionText().c_str());
        return 0;
    }
    return app::Run(*parsed.options);
}
