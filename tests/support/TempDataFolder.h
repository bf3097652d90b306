#pragma once

#include <filesystem>
#include <string_view>

#include "engine/io/DataFolder.h"
#include "tests/support/TempFolder.h"

namespace game::testing {

namespace fs = std::filesystem;

// A fresh temporary folder, used as the game's persistent data folder while
// it lives, and removed with what it holds.
class TempDataFolder {
public:
    explicit TempDataFolder(std::string_view prefix = "poppet-test") : folder_(prefix) {
        engine::io::SetPersistentDataPath(folder_.Path());
    }
    ~TempDataFolder() { engine::io::SetPersistentDataPath({}); }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const fs::path& Path() const { return folder_.Path(); }
    // Deletes every file in the folder: the next session is a new game.
    void Clear() const {
        for (const auto& entry : fs::directory_iterator(Path())) fs::remove_all(entry.path());
    }

private:
    engine::io::testing::TempFolder folder_;
};

}  // namespace game::testing
