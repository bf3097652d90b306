#pragma once

#include "app/CommandLine.h"

namespace engine {
class Engine;
}

namespace app {

// Binds the engine facilities every scene shares (the clock, the random
// source, the sound manager) in the project container and points the data folder where the
// command line says.
void BindPlatform(engine::Engine& engine, const CommandLine& options);

}  // namespace app
