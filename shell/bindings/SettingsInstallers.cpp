/*
 * Binds two settings records and their optional parts, so that a class can ask for one part
 * without knowing the whole record. Both installers run the same sequence: the record, then its
 * parts, then a canvas refresh, with the game settings adding the signal installer before the
 * refresh.
 */
#include "shell/bindings/SettingsInstallers.h"

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/signal/TypeName.h"
#include "engine/ui/CanvasSystem.h"

#include <optional>

namespace game {
namespace {

// The member record of a settings asset, with its defaults when the asset
// leaves it out.
template <class T>
T& MemberOf(std::optional<T>& member) {
    // Fills the gap in the settings record itself, so the returned reference points into the
    // asset. Resetting or replacing that optional later would leave the container with a dangling
    // reference.
    if (!member) member.emplace();
    return *member;
}

void RefreshCanvases(engine::Engine* engine) {
    // Without an engine, or with one that has no canvas system, there is nothing to refresh and
    // the bindings still stand.
    if (engine == nullptr) return;
    if (auto* canvases = engine->GetSystem<engine::ui::CanvasSystem>()) canvases->Refresh();
}

}  // namespace

GameSettingsInstaller::GameSettingsInstaller(GameSettings& settings, engine::di::Installer& signals,
                                             engine::Engine* engine)
    : settings_(settings), engine_(engine), signals_(signals) {}

void GameSettingsInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInstance(settings_);
    container.BindInstance(MemberOf(settings_.metaSettings));
    container.BindInstance(MemberOf(settings_.evilSpiritSettings));
    container.BindInstance(MemberOf(settings_.dailyDealsSettings));
    // Runs in the same container once the settings are bound, so the signal installer can already
    // rely on them.
    container.Install(signals_);
    RefreshCanvases(engine_);
}

MergeSettingsInstaller::MergeSettingsInstaller(MergeSettings& settings, engine::Engine* engine)
    : settings_(settings), engine_(engine) {}

void MergeSettingsInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInstance(settings_);
    container.BindInstance(MemberOf(settings_.spawnSettings));
    container.BindInstance(MemberOf(settings_.roomSettings));
    container.BindInstance(MemberOf(settings_.incomeSettings));
    container.BindInstance(MemberOf(settings_.offlinePopupSettings));
    RefreshCanvases(engine_);
}

}  // namespace game
