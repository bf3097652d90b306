#include "app/StartChecks.h"

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace app {
namespace {

namespace fs = std::filesystem;

// The size of the file the start writes to see that the disk takes files.
constexpr std::size_t kSpaceCheckBytes = 16 * 1024;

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

// Creating a file needs no free space; saving does. A small file is written
// in full and flushed to disk, then removed, so that a full disk stops the
// start rather than a whole run that saves nothing.
std::optional<std::string> HoldsAFile(const fs::path& folder) {
    const fs::path probe = folder / (".space-check." + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return "no file can be created in it (" + std::string(std::strerror(errno)) + ")";
    const std::string bytes(kSpaceCheckBytes, 'x');
    std::size_t written = 0;
    int error = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (error != 0) return "a small file cannot be written in it (" + std::string(std::strerror(error)) + ")";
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
    if (const auto problem = HoldsAFile(data)) {
        return "the data folder " + Quoted(data) + " cannot be used: " + *problem;
    }
    return std::nullopt;
}

}  // namespace app
