#include "app/PlayerInput.h"

#include "engine/time/Clock.h"

namespace app {
namespace {

constexpr float kCanvasHeight = 1920.0f;

}  // namespace

PlayerInput::PlayerInput(engine::input::InputSystem& input, const engine::IClock& clock)
    : translator_(input), clock_(clock) {
    // With a logical size on the renderer SDL already reports canvas pixels.
    translator_.SetScreenMapping(engine::input::ScreenMapping::Identity({1080.0f, kCanvasHeight}));
}

void PlayerInput::Handle(const SDL_Event& event) { translator_.Translate(event, clock_.RealtimeSinceStartup()); }

}  // namespace app
