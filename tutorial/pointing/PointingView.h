#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Image.h"

#include <functional>
#include <vector>

namespace engine::art {
class SpriteLibrary;
}
namespace engine {
class Scene;
}

namespace game {

class FingerController;
class SelectionArea;

// Draws the finger and the cell highlight on a canvas of their own above
// the windows; it takes no taps, so the player presses what lies beneath.
class PointingView final : public engine::Object {
public:
    PointingView() : engine::Object("PointingView") {}

    static PointingView& Build(engine::Scene& scene, FingerController& finger, SelectionArea& selection,
                               std::function<engine::Vec2(engine::Vec3)> worldToScreen,
                               const engine::art::SpriteLibrary* art);

protected:
    void LateUpdate(const engine::FrameTime& time) override;

private:
    FingerController* finger_ = nullptr;
    SelectionArea* selection_ = nullptr;
    std::function<engine::Vec2(engine::Vec3)> toScreen_;
    engine::Handle<engine::ui::Image> hand_;
    std::vector<engine::Handle<engine::ui::Image>> masks_;
    double time_ = 0.0;
};

}  // namespace game
