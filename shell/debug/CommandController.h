#pragma once

#include "data/remote/RemoteConfigValues.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/time/Clock.h"
#include "shell/debug/DebugLogManager.h"
#include "shell/save/SaveDataService.h"
#include "shell/startup/IApplicationQuit.h"

#include <string>

namespace game {

// Registers the game's testing commands with the debug console when it
// starts, each calling one operation of a service: the save reset, the
// remote configuration's show, set and ignore, and the time since start-up.
// The commands of other services are registered by those services' own
// debug parts, with the same console.
class CommandController : public engine::Object {
public:
    explicit CommandController(std::string name = "CommandController");

    POPPET_INJECTABLE()
    // Takes the console, the save service, the clock whose realtime counts
    // from start-up, and (optionally) the application to quit and the remote
    // configuration that the "rc." commands show and change.
    void Construct(DebugLogManager& debugLogManager, SaveDataService& saveDataService, const engine::IClock& clock,
                   IApplicationQuit* application, RemoteConfigValues* remoteConfig);

    // The text "rc.show" logs: the service's flags and every active key.
    std::string RemoteConfigText() const;
    // The text "lifetime.show" logs.
    std::string LifetimeText() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RegisterCommands();

    DebugLogManager* console_ = nullptr;
    SaveDataService* saveDataService_ = nullptr;
    const engine::IClock* clock_ = nullptr;
    IApplicationQuit* application_ = nullptr;
    RemoteConfigValues* remoteConfig_ = nullptr;
    bool registered_ = false;
};

}  // namespace game
