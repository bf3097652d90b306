#pragma once

namespace engine {
class Engine;
}

namespace app {

class StartupServices;

// Tells the game the application went to the background (true) or came
// back (false), as a phone does when the player switches apps: the saves
// are written with the time of the pause, the ads hear it, and the resume
// catches the game's timers up and offers the income of the time away. The
// window's minimising and the script's "pause" and "resume" both come here.
void SetApplicationPaused(engine::Engine& engine, StartupServices& startup, bool paused);

}  // namespace app
