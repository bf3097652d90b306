/*
 * Connects typed console commands to the save service, the remote configuration, the application
 * and the clock. Construct stores the collaborators, Start registers the commands and OnDestroy
 * takes them back, in that order. The registered callbacks hold a pointer to this object and read
 * its members when a command is run, so they must not stay in the console after the object is
 * gone. The two text methods build what the show commands log and can be called without the
 * console.
 */
#include "shell/debug/CommandController.h"

#include "data/remote/RemoteConfigService.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/text/Duration.h"
#include "engine/text/Format.h"
#include "engine/time/Ticks.h"
#include "shell/debug/DebugLogManager.h"
#include "shell/save/SaveDataService.h"
#include "shell/startup/IApplicationQuit.h"

#include <any>
#include <cmath>
#include <vector>

namespace game {
namespace {

// The names this controller registers, to take them back when it goes.
const std::vector<std::string>& OwnCommands() {
    // Has to list the same names as RegisterCommands. A command added there but not here would
    // stay in the console after OnDestroy, with a callback that points to a destroyed object.
    static const std::vector<std::string> names{"save.reset", "rc.show", "rc.set", "rc.ignore", "lifetime.show"};
    return names;
}

}  // namespace

CommandController::CommandController(std::string name) : engine::Object(std::move(name)) {}

// Must run before Start: RegisterCommands returns at once while the console is null, and nothing
// in this class tries again later.
void CommandController::Construct(DebugLogManager& debugLogManager, SaveDataService& saveDataService,
                                  const engine::IClock& clock, IApplicationQuit* application,
                                  RemoteConfigValues* remoteConfig) {
    console_ = &debugLogManager;
    remoteConfig_ = remoteConfig;
    saveDataService_ = &saveDataService;
    clock_ = &clock;
    application_ = application;
}

void CommandController::Start() { RegisterCommands(); }

void CommandController::OnDestroy() {
    // Nothing is taken back unless this object registered it, so a controller destroyed before its
    // Start leaves the console's commands alone.
    if (!registered_ || console_ == nullptr) return;
    for (const std::string& name : OwnCommands()) console_->RemoveCommand(name);
    registered_ = false;
}

std::string CommandController::RemoteConfigText() const {
    // Both the values object and the service behind it may be absent. The text then shows both
    // flags as false and lists no keys between the two rules.
    const RemoteConfigService* service = remoteConfig_ != nullptr ? remoteConfig_->Service() : nullptr;
    const std::string line(10, '-');
    std::string text = "Remote configuration values:\n" + line + " \n";
    text += engine::text::Format("{0}: {1} \n", "Initialized", service != nullptr && service->Initialized());
    text += engine::text::Format("{0}: {1} \n", "FetchFailed", service != nullptr && service->FetchFailed());
    text += "\n";
    if (service != nullptr) {
        for (const std::string& key : service->ActiveKeys()) {
            // The service supplies only the key names; each value is read through remoteConfig_,
            // which is not null here because service was obtained from it.
            text += key + ": " + remoteConfig_->GetStringValue(key) + "\n";
        }
    }
    text += line;
    return text;
}

std::string CommandController::LifetimeText() const {
    const double seconds = clock_ != nullptr ? clock_->RealtimeSinceStartup() : 0.0;
    // Drops the fraction and lifts a negative time to zero: 75.9 seconds become 75, which is then
    // multiplied into ticks for the formatter. Without a clock the text shows a duration of zero.
    const auto whole = static_cast<std::int64_t>(std::floor(std::max(0.0, seconds)));
    return "Realtime since startup: " +
           engine::text::Format("\"{0}\"\n", engine::text::FormatDuration(whole * engine::TicksPerSecond));
}

void CommandController::RegisterCommands() {
    // A second call does nothing while the commands are registered, so no name is added twice.
    if (registered_ || console_ == nullptr) return;
    registered_ = true;
    DebugLogManager& console = *console_;

    console.AddCommand<>("save.reset", "Reset save file ", std::function<void()>([this] {
        // The save is reset before the application is asked to quit. Without an application to
        // quit, the game keeps running and only the warning tells the tester so.
        SaveDataService::ResetSaveData();
        if (application_ != nullptr) {
            application_->Quit();
        } else {
            engine::log::Warning("The save files are deleted; the application cannot quit by itself");
        }
    }));
    console.AddCommand<>("rc.show", "Show the values of the remote configuration.",
                         std::function<void()>([this] { engine::log::Info(RemoteConfigText()); }));
    console.AddCommand<std::string, std::int64_t>(
        "rc.set", "Set the integer remote value with the key x to y.",
        std::function<void(std::string, std::int64_t)>([this](std::string key, std::int64_t value) {
            if (remoteConfig_ == nullptr) {
                engine::log::Error("No remote configuration to set \"" + key + "\" in");
                return;
            }
            // The std::any holds a std::int64_t, and a std::any_cast has to name exactly that
            // type; asking for int would fail.
            remoteConfig_->SetDefaultIntValueBypass(key, std::any(value));
        }));
    console.AddCommand<bool>("rc.ignore", "Use local data instead of remote",
                             std::function<void(bool)>([this](bool use) {
                                 if (remoteConfig_ == nullptr) {
                                     engine::log::Error("No remote configuration to switch");
                                     return;
                                 }
                                 remoteConfig_->SetUseData(use);
                             }));
    console.AddCommand<>("lifetime.show", "Show realtime since startup.",
                         std::function<void()>([this] { engine::log::Info(LifetimeText()); }));
}

}  // namespace game
