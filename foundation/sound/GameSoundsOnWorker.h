#pragma once

#include "foundation/sound/GameSounds.h"

#include <future>

namespace game {

// The game's sounds, made on a worker so that no frame waits for their
// synthesis. They are started once it is known whether sound can be heard:
// for a program that cannot be heard every clip holds only its length.
class GameSoundsOnWorker {
public:
    GameSoundsOnWorker() = default;
    GameSoundsOnWorker(const GameSoundsOnWorker&) = delete;
    GameSoundsOnWorker& operator=(const GameSoundsOnWorker&) = delete;
    ~GameSoundsOnWorker();

    // Starts making the sounds, synthesised when `audible` (so are the
    // clips made after it); a second call does nothing.
    void Start(bool audible);
    // Whether the sounds are being made or were made.
    bool Started() const { return started_; }
    // The sounds, once: started as the clips are made now if they were not
    // started yet, and waited for if the worker is not done.
    GameSounds Take();

private:
    std::future<GameSounds> made_;
    bool started_ = false;
};

}  // namespace game
