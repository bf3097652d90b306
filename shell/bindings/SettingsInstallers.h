#pragma once

#include "engine/di/Installer.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/MergeSettings.h"

namespace engine {
class Engine;
}

namespace game {

// Binds the game settings asset: the GameSettings record, then its
// MetaSettings, EvilSpiritSettings and DailyDealsSettings (a member the asset
// leaves out is bound with its defaults), then installs the game's signal
// bus with the signal installer app/ hands it, and brings every UI canvas
// up to date.
class GameSettingsInstaller final : public engine::di::Installer {
public:
    // The asset and the signal installer must outlive the installation. The
    // engine (optional) owns the canvases.
    GameSettingsInstaller(GameSettings& settings, engine::di::Installer& signals, engine::Engine* engine = nullptr);

    void InstallBindings(engine::di::Container& container) override;

private:
    GameSettings& settings_;
    engine::Engine* engine_;
    engine::di::Installer& signals_;
};

// Binds the merge settings asset: the MergeSettings record, then its
// SpawnSettings, RoomSettings, IncomeSettings and OfflinePopupSettings, and
// brings every UI canvas up to date.
class MergeSettingsInstaller final : public engine::di::Installer {
public:
    explicit MergeSettingsInstaller(MergeSettings& settings, engine::Engine* engine = nullptr);

    void InstallBindings(engine::di::Container& container) override;

private:
    MergeSettings& settings_;
    engine::Engine* engine_;
};

}  // namespace game
