#pragma once

#include "engine/input/InputActionSet.h"
#include "engine/input/InputSystem.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The pointer action set "PointerControls": one map "pointer" with one value
// action "point", bound to the mouse and the pen ("MouseAndPen") and to
// touches 0 to 4 ("Touch0" to "Touch4"), in the control schemes "Mouse",
// "Pen" and "Touch".
class PointerControls {
public:
    explicit PointerControls(engine::input::InputSystem& system);

    // The JSON description the set is built from.
    static const std::string& Description();

    // The "pointer/point" action.
    engine::input::InputAction& point() const { return *point_; }

    void Enable() { set_->Enable(system_); }
    void Disable() { set_->Disable(); }
    bool Enabled() const { return set_->Enabled(); }
    // Lets only the bindings of these control schemes work; nothing: all work.
    void SetBindingMask(std::optional<std::vector<std::string>> groups) { set_->SetBindingMask(std::move(groups)); }
    const std::optional<std::vector<std::string>>& BindingMask() const { return set_->BindingMask(); }
    const engine::input::InputActionSet& Set() const { return *set_; }

private:
    engine::input::InputSystem& system_;
    std::unique_ptr<engine::input::InputActionSet> set_;
    engine::input::InputAction* point_ = nullptr;
    // Stands in for "point" should the description ever lose it.
    std::unique_ptr<engine::input::InputAction> missing_;
};

}  // namespace game
