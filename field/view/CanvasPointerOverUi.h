#pragma once

#include "engine/ui/CanvasSystem.h"
#include "field/services/IPointerOverUi.h"

namespace game {

// The interface test of the field over the engine's canvases: a point is
// over the interface when some raycast target of a canvas lies under it.
class CanvasPointerOverUi final : public IPointerOverUi {
public:
    explicit CanvasPointerOverUi(engine::ui::CanvasSystem& canvases) : canvases_(&canvases) {}

    // Gestures and canvases count screen points alike.
    bool IsPointerOverUi(engine::Vec2 screenPoint) override { return canvases_->IsPointerOverUi(screenPoint); }

private:
    engine::ui::CanvasSystem* canvases_;
};

}  // namespace game
