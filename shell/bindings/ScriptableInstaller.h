#pragma once

#include "engine/di/Installer.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

struct GameData;
class LocalizationDatabase;
class SoundSource;

// Binds the game's read-only data assets, each the asset object itself as
// its single instance, in the order the game declares them, then hands the
// sound assets their collaborators.
class ScriptableInstaller final : public engine::di::Installer {
public:
    // The assets must outlive the container.
    ScriptableInstaller(GameData& data, LocalizationDatabase& localization);

    // The folder an editor tool scans for sound assets.
    std::string folderToScan;
    // The sound assets to hand their collaborators.
    std::vector<std::shared_ptr<SoundSource>> soundSources;

    void InstallBindings(engine::di::Container& container) override;

    // The folder an editor tool collects sound assets from.
    const std::string& GetRootFolder() const { return folderToScan; }
    // What the editor tool hands back; nothing at run time.
    void SetData(const std::vector<std::shared_ptr<SoundSource>>&) {}

private:
    GameData& data_;
    LocalizationDatabase& localization_;
};

}  // namespace game
