#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"

#include <vector>

namespace game {

// The top bar's buttons (settings and the counters' plus buttons) as the
// tutorials block them: not interactable and drawn grey while blocked.
class TutorialUtility {
public:
    TutorialUtility();

    void SetButtons(std::vector<engine::Handle<engine::ui::Button>> buttons) { buttons_ = std::move(buttons); }
    void BlockingTopUiButtons();
    void UnblockingTopUiButtons();
    void SetGrayscale(bool grey);
    bool Blocked() const { return blocked_; }

private:
    std::vector<engine::Handle<engine::ui::Button>> buttons_;
    engine::render::MaterialRef grayscale_;
    bool blocked_ = false;
};

}  // namespace game
