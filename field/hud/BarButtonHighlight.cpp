/*
 * Eases a button's scale toward its highlighted or resting size each frame and switches the glow
 * with the same flag.
 */
#include "field/hud/BarButtonHighlight.h"

#include <algorithm>

#include "field/hud/BottomBarController.h"

namespace game {

void BarButtonHighlight::LateUpdate(const engine::FrameTime& time) {
    const bool shown = animator != nullptr && animator->GetBool(BottomBarController::kShow);
    const float goal = shown ? highlightedScale : 1.0f;
    const float step = static_cast<float>(time.deltaTime) * 1.5f;
    // min and max stop the step at the goal: 1.07 plus 0.025 ends at 1.08.
    scale_ = scale_ < goal ? std::min(goal, scale_ + step) : std::max(goal, scale_ - step);
    if (engine::ui::RectTransform* element = target.Get()) element->SetLocalScale({scale_, scale_});
    if (engine::Object* light = glow.Get()) {
        if (light->ActiveSelf() != shown) light->SetActive(shown);
    }
}

}  // namespace game
