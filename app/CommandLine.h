#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The options of the poppet binary. They are kept stable for scripts and
// tests.
struct CommandLine {
    bool headless = false;
    std::optional<std::int64_t> frames;  // run N frames, then save and quit
    double step = 1.0 / 60.0;            // fixed frame step in seconds
    std::optional<std::string> dataDir;  // persistent data folder
    std::optional<std::string> script;   // pointer actions and debug commands
    std::optional<std::string> screenshot;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> assets;   // the game's assets folder
    bool help = false;
    bool version = false;  // print the version and the build's commit, then quit
};

struct ParseResult {
    std::optional<CommandLine> options;
    std::string error;  // set when options is empty
};

// Reads the arguments after the program name; unknown options and bad
// values are errors.
ParseResult ParseCommandLine(const std::vector<std::string>& args);

// The usage text printed for --help and after an error.
std::string UsageText();

}  // namespace app
