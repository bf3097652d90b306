/*
 * Turns the input system's pointer changes into down, move and up calls on the canvases by
 * comparing each event's contact with the pressed flag of its slot; a change without contact on an
 * unpressed slot is passed over.
 */
#include "app/CanvasPointerRouting.h"

#include "engine/di/Container.h"
#include "engine/ui/CanvasSystem.h"

namespace app {
namespace {

int PointerId(const engine::input::PointerEvent& e) {
    return e.device == engine::input::PointerDevice::Touch ? e.touchId : 0;
}

}  // namespace

CanvasPointerRouting::CanvasPointerRouting(engine::input::InputSystem& input, engine::di::Container& project)
    : project_(project),
      connection_(input.PointerChanged.Subscribe([this](const engine::input::PointerEvent& e) { Route(e); })) {}

void CanvasPointerRouting::Route(const engine::input::PointerEvent& e) {
    engine::ui::CanvasSystem* canvases = project_.TryResolve<engine::ui::CanvasSystem>();
    if (canvases == nullptr) return;
    const int id = PointerId(e);
    // Slot 0 takes events without a touch index and touch 0 gets slot 1, so an index of MaxTouches
    // falls past the array and is dropped below.
    const std::size_t slot = e.touchIndex < 0 ? 0 : static_cast<std::size_t>(e.touchIndex) + 1;
    if (slot >= down_.size()) return;
    if (e.contact && !down_[slot]) {
        down_[slot] = true;
        canvases->PointerDown(e.position, id);
    } else if (e.contact) {
        canvases->PointerMove(e.position, id);
    } else if (down_[slot]) {
        down_[slot] = false;
        canvases->PointerUp(e.position, id);
    }
}

}  // namespace app
