#include "engine/io/DataFolder.h"

#include "engine/log/Log.h"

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
    state.created = false;
}

std::filesystem::path PersistentDataPath() {
    FolderState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.path) state.path = DefaultPersistentDataPath();
    if (!state.created) {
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

std::filesystem::path PersistentFilePath(std::string_view fileName) { return PersistentDataPath() / fileName; }

}  // namespace engine::io
