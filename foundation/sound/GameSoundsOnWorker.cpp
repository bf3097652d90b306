/*
 * Start launches GameSounds::Create on its own thread, and Take moves the result out of the
 * future.
 */
#include "foundation/sound/GameSoundsOnWorker.h"

#include "engine/audio/ClipSynth.h"

namespace game {

GameSoundsOnWorker::~GameSoundsOnWorker() {
    if (made_.valid()) made_.wait();
}

void GameSoundsOnWorker::Start(bool audible) {
    if (started_) return;
    started_ = true;
    // Set before the launch, so that the worker's clips already follow it.
    engine::audio::SetClipSynthesis(audible);
    made_ = std::async(std::launch::async, [] { return GameSounds::Create(); });
}

GameSounds GameSoundsOnWorker::Take() {
    if (!started_) Start(engine::audio::ClipSynthesis());
    // A finished Take empties the future, so another call builds the sounds on the calling thread.
    if (!made_.valid()) return GameSounds::Create();
    return made_.get();
}

}  // namespace game
