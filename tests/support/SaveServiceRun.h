#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "data/remote/RemoteConfigValues.h"
#include "shell/save/SaveDataService.h"

namespace game::testing {

// One run of the game reduced to its save service: an engine whose scene
// binds the clock and the bus and holds a save service. Owners register
// with `save` before the first Step, which loads them in order.
struct SaveServiceRun {
    SaveServiceRun(engine::IClock& clock, engine::SignalBus& bus) {
        engine = std::make_unique<engine::Engine>();
        engine->Scenes().Register(
            0, engine::SceneDefinition{"Game",
                                       [this, &clock, &bus](engine::di::Container& container, engine::Scene&) {
                                           container.BindInstance(remoteConfig);
                                           container.BindInstance<engine::IClock>(clock);
                                           container.BindInstance<engine::SignalBus>(bus);
                                       },
                                       {[this](engine::Scene& scene) { save = &scene.Create<SaveDataService>(); }}});
        engine->Scenes().LoadScene(0);
    }
    ~SaveServiceRun() { engine.reset(); }
    SaveServiceRun(const SaveServiceRun&) = delete;
    SaveServiceRun& operator=(const SaveServiceRun&) = delete;

    // Runs one frame; the first one starts the service, which loads.
    void Step() { engine->Step(1.0 / 60.0); }
    // Runs frames of a quarter second for about that many seconds.
    void Run(double seconds) {
        for (double run = 0; run < seconds; run += 0.25) engine->Step(0.25);
    }

    // The remote configuration whose debug changes ask for a main save.
    RemoteConfigValues remoteConfig;
    std::unique_ptr<engine::Engine> engine;
    SaveDataService* save = nullptr;
};

}  // namespace game::testing
