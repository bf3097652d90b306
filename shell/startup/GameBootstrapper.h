#pragma once

#include "engine/core/Object.h"

#include <string>

namespace game {

// Marks the root of the start-up scene that persists: when it is created it
// leaves any parent and survives every later scene load. Its presence tells
// GameRunner that the game was started through the loading screen.
class GameBootstrapper : public engine::Object {
public:
    explicit GameBootstrapper(std::string name = "GameBootstrapper") : engine::Object(std::move(name)) {}

protected:
    void Awake() override;
};

}  // namespace game
