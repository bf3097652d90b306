#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The player's persistent data folder: where every save file lives.
namespace engine::io {

// Chooses the persistent data folder (the --data-dir option). A relative path
// is taken from the current folder now; an empty path returns to the default.
void SetPersistentDataPath(const std::filesystem::path& path);

// The persistent data folder. It is created, with its parents, the first time
// it is asked for; a folder that cannot be created is logged once.
std::filesystem::path PersistentDataPath();

// The per-user default: $XDG_DATA_HOME/poppet, else $HOME/.local/share/poppet,
// else ./poppet-data.
std::filesystem::path DefaultPersistentDataPath();

// The name of the lock file every running game holds in its data folder.
inline constexpr std::string_view kLockFileName = "poppet.lock";

// Opens a data folder for this run, before any of its files is read: takes
// the folder's lock (an exclusive flock on "poppet.lock", held until the
// process ends, so the system releases it also when the process is killed),
// then finishes or drops a save that a kill interrupted (see RecoverFolder).
// Answers why the folder cannot be used (another copy of the game holds it,
// or the lock file cannot be opened), or nothing; a folder that is refused is
// left as it was.
std::optional<std::string> OpenDataFolder(const std::filesystem::path& folder);

// A file in the persistent data folder, e.g. PersistentFilePath("saves.json").
std::filesystem::path PersistentFilePath(std::string_view fileName);

}  // namespace engine::io
