#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/signal/Event.h"

namespace game::window_module {

// A marker object in the scene that holds the window copies: when the scene
// goes, the marker goes with it and tells the window manager.
class WindowManagerLocalSceneHelper : public engine::Object {
public:
    explicit WindowManagerLocalSceneHelper(std::string name = "WindowManagerLocalSceneHelper")
        : engine::Object(std::move(name)) {}

    // Raised once when the marker is destroyed.
    engine::Event<> DestroyEvent;

protected:
    void OnDestroy() override {
        DestroyEvent.Invoke();
        DestroyEvent = engine::Event<>();
    }
};

}  // namespace game::window_module
