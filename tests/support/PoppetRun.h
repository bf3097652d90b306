#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace game::testing {

// The poppet binary of this build: the one the build names (the in-game
// tests), or else the first parent folder of the test program that holds
// one; empty when it is not built.
inline std::filesystem::path PoppetBinary() {
    namespace fs = std::filesystem;
#ifdef POPPET_BINARY
    if (fs::exists(POPPET_BINARY)) return POPPET_BINARY;
#endif
    for (fs::path dir = fs::read_symlink("/proc/self/exe").parent_path(); !dir.empty() && dir != dir.root_path();
         dir = dir.parent_path()) {
        if (fs::exists(dir / "poppet")) return dir / "poppet";
    }
    return {};
}

struct PoppetRunResult {
    int exitCode = -1;
    std::string errors;
    std::vector<std::string> errorLines;
};

// Runs the binary from the folder with the environment changes (as `env`
// takes them) and the arguments, with no input and its error stream kept.
inline PoppetRunResult RunPoppet(const std::string& environment, const std::string& arguments,
                                 const std::filesystem::path& folder) {
    const std::filesystem::path errors = folder / "stderr.txt";
    const std::string command = "cd '" + folder.string() + "' && env " + environment +
                                " ASAN_OPTIONS=detect_leaks=0 '" + PoppetBinary().string() + "' " + arguments +
                                " < /dev/null > /dev/null 2> '" + errors.string() + "'";
    const int status = std::system(command.c_str());
    PoppetRunResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    result.errors = text.str();
    std::istringstream lines(result.errors);
    for (std::string line; std::getline(lines, line);) result.errorLines.push_back(line);
    std::filesystem::remove(errors);
    return result;
}

}  // namespace game::testing
