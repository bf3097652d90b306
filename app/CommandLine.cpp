/*
 * Reads the program's arguments from left to right into a CommandLine, starting from its defaults.
 * The first unknown option or bad value ends the reading with an error and no options, so a caller
 * never gets a half-filled set. When an option with a value is repeated, the last one counts. The
 * help and version options only set flags and the reading goes on, so a bad option after them is
 * still an error.
 */
#include "app/CommandLine.h"

#include "engine/io/DataFolder.h"

#include <charconv>
#include <cmath>

namespace app {
namespace {

// Accepts digits only, over the full length of the text. The sign check is needed for signed
// types, where from_chars would read "-5"; the end check refuses "12x", which from_chars would
// read as 12. A number too large for T comes back as an error, and 0 is accepted.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The range is above 0 up to and including 10: "0.02" and "10" pass, "0" and "10.5" do not. The
// words "inf" and "nan", which from_chars can read, are refused as well.
bool ParseSeconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out) && out > 0.0 && out <= 10.0;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the current one and moves i onto it, so that the loop does not
        // read it again as an option. It returns false when the option was the last argument.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--frames") {
            std::int64_t n = 0;
            if (!value(v) || !ParseWhole(v, n)) return {std::nullopt, "--frames needs a whole number of frames"};
            options.frames = n;
        } else if (arg == "--step") {
            double s = 0.0;
            if (!value(v) || !ParseSeconds(v, s)) return {std::nullopt, "--step needs seconds above 0 and at most 10"};
            options.step = s;
        } else if (arg == "--data-dir") {
            if (!value(v) || v.empty()) return {std::nullopt, "--data-dir needs a folder"};
            options.dataDir = v;
        } else if (arg == "--script") {
            if (!value(v) || v.empty()) return {std::nullopt, "--script needs a file"};
            options.script = v;
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty()) return {std::nullopt, "--screenshot needs a file"};
            options.screenshot = v;
        } else if (arg == "--assets") {
            if (!value(v) || v.empty()) return {std::nullopt, "--assets needs a folder"};
            options.assets = v;
        } else if (arg == "--seed") {
            std::uint64_t seed = 0;
            if (!value(v) || !ParseWhole(v, seed)) return {std::nullopt, "--seed needs a whole number"};
            options.seed = seed;
        } else {
            return {std::nullopt, "unknown option " + arg};
        }
    }
    return {options, {}};
}

// The default save folder is worked out at the call, so the text differs between users and
// environments.
std::string UsageText() {
    return "usage: poppet [options]\n"
           "  --headless         run without a window or sound\n"
           "  --frames N         run N frames, then save and quit\n"
           "  --step S           fixed frame step in seconds (default 1/60)\n"
           "  --data-dir DIR     the folder that holds the saves (default\n"
           "                     $XDG_DATA_HOME/poppet, else ~/.local/share/poppet;\n"
           "                     here " +
           engine::io::DefaultPersistentDataPath().string() +
           ")\n"
           "  --script FILE      pointer actions and debug commands, each at a frame\n"
           "  --screenshot FILE  write the last frame as a PNG\n"
           "  --seed N           seed of the random source\n"
           "  --assets DIR       the game's assets folder (else $POPPET_ASSETS, else the\n"
           "                     installed assets of the game)\n"
           "  --version          print the version and the build's commit\n";
}

}  // namespace app
