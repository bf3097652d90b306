#pragma once

#include <memory>

#include "engine/animator/Animator.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "foundation/signals/EDownBarButtonType.h"

namespace game {

// One button of the bottom bar.
struct BottomBarButton {
    EDownBarButtonType type = EDownBarButtonType::Spawn;
    engine::Handle<engine::ui::Button> button;
};

// The animator of a bottom-bar button's highlight (its bool "Show").
struct ButtonAnimator {
    EDownBarButtonType type = EDownBarButtonType::Spawn;
    std::shared_ptr<engine::Animator> animator;
};

}  // namespace game
