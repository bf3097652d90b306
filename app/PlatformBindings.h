#pragma once

#include "app/CommandLine.h"

#include <memory>

namespace engine {
class Engine;
class IClock;
}

namespace app {

// Binds the engine facilities every scene shares (the clock, the random
// source, the sound manager) in the project container and points the data folder where the
// command line says. The clock is the system's unless one is handed in
// (a test that lets hours pass in a moment).
void BindPlatform(engine::Engine& engine, const CommandLine& options, std::shared_ptr<engine::IClock> clock = nullptr);

}  // namespace app
