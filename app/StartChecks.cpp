#include "app/StartChecks.h"

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace app {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) {
    std::string quoted = "\"";
    quoted.append(path.string()).append("\"");
    return quoted;
}

fs::path Absolute(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    return error ? path : absolute;
}

std::optional<std::string> ScreenshotProblem(const fs::path& file) {
    const fs::path target = Absolute(file);
    std::error_code error;
    if (fs::is_directory(target, error)) return std::string("it is a folder");
    if (fs::exists(target, error)) {
        // Opening for writing without truncating leaves the file as it is.
        const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) return "it cannot be replaced (" + std::string(std::strerror(errno)) + ")";
        ::close(fd);
    }
    if (const auto problem = engine::io::WriteProblem(target.parent_path(), false)) {
        return "its folder " + Quoted(target.parent_path()) + " cannot take it: " + *problem;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckStartOptions(const CommandLine& options) {
    if (options.script) {
        if (const auto problem = engine::io::ReadProblem(*options.script)) {
            return "the script " + Quoted(*options.script) + " cannot be read: " + *problem;
        }
    }
    if (options.screenshot) {
        if (const auto problem = ScreenshotProblem(*options.screenshot)) {
            return "the screenshot " + Quoted(*options.screenshot) + " cannot be written: " + *problem;
        }
    }
    // Last: the one check that may create something (the data folder).
    const fs::path data = options.dataDir ? Absolute(*options.dataDir) : engine::io::DefaultPersistentDataPath();
    if (const auto problem = engine::io::WriteProblem(data, true)) {
        return "the data folder " + Quoted(data) + " cannot be used: " + *problem;
    }
    return std::nullopt;
}

}  // namespace app
