#pragma once

#include <memory>
#include <string>

#include "engine/animator/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Shows a bottom-bar button's highlight: while its animator's "Show" is on,
// the button grows a little and a glow lights up behind it.
class BarButtonHighlight : public engine::Object {
public:
    explicit BarButtonHighlight(std::string name = "Highlight") : Object(std::move(name)) {}

    std::shared_ptr<engine::Animator> animator;
    engine::Handle<engine::ui::RectTransform> target;
    engine::Handle<engine::Object> glow;
    float highlightedScale = 1.08f;

protected:
    void LateUpdate(const engine::FrameTime& time) override;

private:
    float scale_ = 1.0f;
};

}  // namespace game
