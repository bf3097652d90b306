#include "app/PlatformBindings.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileWriteQueue.h"
#include "engine/random/SystemRandom.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/time/Clock.h"
#include "engine/time/LatestSeenClock.h"
#include "engine/tween/TweenManager.h"

#include <memory>

namespace app {

void BindPlatform(engine::Engine& engine, const CommandLine& options, std::shared_ptr<engine::IClock> clock) {
    if (options.dataDir) engine::io::SetPersistentDataPath(*options.dataDir);
    // The save files are written by a background writer, so that no frame
    // waits for the system (every gold gain rewrites the wallet's file).
    engine::io::FileWriteQueue::Shared().SetBackground(true);

    auto& container = engine.ProjectContainer();
    if (!clock) clock = std::make_shared<engine::SystemClock>();
    // The game never sees time go back: a device clock set back and forth
    // pays no absence and no new day twice.
    container.BindInstance<engine::IClock>(std::make_shared<engine::LatestSeenClock>(std::move(clock)));

    auto random = options.seed ? std::make_shared<engine::SystemRandom>(*options.seed)
                               : std::make_shared<engine::SystemRandom>();
    container.BindInstanceAs<engine::IRandom>(*random);
    container.BindInstance(random);

    // Routines tick before tweens, so a tween started by a routine moves in
    // the same frame's tween pass.
    engine.GetOrAddSystem<engine::RoutineRunner>();
    engine.GetOrAddSystem<engine::TweenManager>();

    // Headless runs record what would play; the window plays through the
    // mixer, which falls back to silence when there is no audio device.
    std::unique_ptr<engine::audio::IAudioBackend> backend;
    if (options.headless) {
        backend = std::make_unique<engine::audio::RecordingAudioBackend>();
    } else {
        backend = std::make_unique<engine::audio::SdlMixerBackend>();
    }
    container.BindInstance(engine.AddSystem<engine::audio::SoundManager>(std::move(backend)));
}

}  // namespace app
