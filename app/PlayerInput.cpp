#include "app/PlayerInput.h"

#include "app/FrontEnd.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasSystem.h"

#include <array>

namespace app {
namespace {

constexpr float kCanvasHeight = 1920.0f;

int PointerId(const engine::input::PointerEvent& e) {
    return e.device == engine::input::PointerDevice::Touch ? e.touchId : 0;
}

}  // namespace

PlayerInput::PlayerInput(engine::Engine& engine, FrontEnd& frontEnd, const engine::IClock& clock)
    : input_(std::make_shared<engine::input::InputSystem>()), translator_(*input_), clock_(clock) {
    engine.ProjectContainer().BindInstance(input_);
    // With a logical size on the renderer SDL already reports canvas pixels.
    translator_.SetScreenMapping(engine::input::ScreenMapping::Identity({1080.0f, kCanvasHeight}));

    engine::ui::CanvasSystem* canvases = &frontEnd.Canvases();
    // The input system and the canvases count screen points alike (origin
    // top-left, y downwards), so a pointer reaches both at the same point.
    toCanvases_ = input_->PointerChanged.Subscribe(
        [canvases, down = std::array<bool, engine::input::MaxTouches + 1>{}](
            const engine::input::PointerEvent& e) mutable {
            const engine::Vec2 point = e.position;
            const int id = PointerId(e);
            const std::size_t slot = e.touchIndex < 0 ? 0 : static_cast<std::size_t>(e.touchIndex) + 1;
            if (e.contact && !down[slot]) {
                down[slot] = true;
                canvases->PointerDown(point, id);
            } else if (e.contact) {
                canvases->PointerMove(point, id);
            } else if (down[slot]) {
                down[slot] = false;
                canvases->PointerUp(point, id);
            }
        });
}

void PlayerInput::Handle(const SDL_Event& event) { translator_.Translate(event, clock_.RealtimeSinceStartup()); }

}  // namespace app
