/*
 * Decides which folder holds the save files, creates it on first use and locks it for this run. A
 * path that was set wins over the default, which is worked out from the environment; the choice
 * and the created flag sit in one state guarded by a mutex. OpenDataFolder does not create the
 * folder it is given, so it must exist by then, for instance because PersistentDataPath made it.
 * Recovery of an interrupted save runs only once the lock is held.
 */
#include "engine/io/DataFolder.h"

#include "engine/io/FileCommit.h"
#include "engine/log/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

namespace engine::io {
namespace {

struct FolderState {
    std::mutex mutex;
    std::optional<std::filesystem::path> path;
    bool created = false;
};

FolderState& State() {
    static FolderState state;
    return state;
}

std::filesystem::path Absolute(const std::filesystem::path& path) {
    // On an error the path is used as it was given.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute;
}

// An environment variable that holds a value, or nothing.
std::optional<std::filesystem::path> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
}

}  // namespace

void SetPersistentDataPath(const std::filesystem::path& path) {
    FolderState& state = State();
    std::lock_guard lock(state.mutex);
    if (path.empty()) {
        state.path.reset();
    } else {
        state.path = Absolute(path);
    }
    // Makes the next PersistentDataPath call create the newly chosen folder.
    state.created = false;
}

std::filesystem::path PersistentDataPath() {
    FolderState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.path) state.path = DefaultPersistentDataPath();
    if (!state.created) {
        // Set before the attempt, so a failure is logged once and not tried again until a path is
        // set anew.
        state.created = true;
        std::error_code error;
        std::filesystem::create_directories(*state.path, error);
        if (error) {
            log::Error("Could not create the data folder \"" + state.path->string() + "\": " + error.message());
        }
    }
    return *state.path;
}

std::filesystem::path DefaultPersistentDataPath() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const auto xdg = Environment("XDG_DATA_HOME"); xdg && xdg->is_absolute()) {
        return *xdg / "poppet";
    }
    if (const auto home = Environment("HOME")) {
        return *home / ".local" / "share" / "poppet";
    }
    return Absolute("poppet-data");
}

std::optional<std::string> OpenDataFolder(const std::filesystem::path& folder) {
    // The descriptor of the lock held, kept open for the whole run.
    static int held = -1;
    static std::filesystem::path heldFolder;
    const std::filesystem::path absolute = Absolute(folder);
    // A second flock through a new descriptor would conflict with the lock this process already
    // has, so a folder already held is answered early.
    if (held >= 0 && heldFolder == absolute) return std::nullopt;
    const std::filesystem::path lockFile = absolute / kLockFileName;
    int fd = -1;
    do {
        fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return "its lock file cannot be opened (" + std::string(std::strerror(errno)) + ")";
    int locked = -1;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Kept because close may change errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return std::string("it is in use by another copy of the game");
        return "it cannot be locked (" + std::string(std::strerror(error)) + ")";
    }
    // The earlier folder is let go only after the new lock is held, so a refusal leaves the
    // earlier one locked.
    if (held >= 0) ::close(held);
    held = fd;
    heldFolder = absolute;
    // Recovery deletes temporary files; without the lock it could remove those of a save another
    // copy is just writing.
    RecoverFolder(absolute);
    return std::nullopt;
}

std::filesystem::path PersistentFilePath(std::string_view fileName) { return PersistentDataPath() / fileName; }

}  // namespace engine::io
