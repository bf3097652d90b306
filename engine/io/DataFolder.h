#pragma once

#include <filesystem>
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

// A file in the persistent data folder, e.g. PersistentFilePath("saves.json").
std::filesystem::path PersistentFilePath(std::string_view fileName);

}  // namespace engine::io
