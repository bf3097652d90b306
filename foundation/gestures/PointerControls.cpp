/*
 * Describes the pointer bindings as JSON text, loads them into an action set and picks out the one
 * action, "pointer/point". Mouse and pen share one composite binding, while each touch slot has
 * its own, so simultaneous fingers stay separate.
 */
#include "foundation/gestures/PointerControls.h"

#include "engine/log/Log.h"
#include "foundation/gestures/PointerInputComposite.h"

namespace game {
namespace {

std::string Part(const std::string& part, const std::string& path, const std::string& group) {
    // Texts are inserted without escaping, so they must hold no quotes or backslashes.
    return R"({"part": ")" + part + R"(", "path": ")" + path + R"(", "groups": ")" + group + R"("})";
}

std::string BuildDescription() {
    std::string bindings;
    bindings += R"({"name": "MouseAndPen", "action": "point", "composite": "PointerInput", "parts": [)";
    bindings += Part("contact", "<Mouse>/leftButton", "Mouse") + ", ";
    bindings += Part("contact", "<Pen>/tip", "Pen") + ", ";
    bindings += Part("position", "<Mouse>/position", "Mouse") + ", ";
    bindings += Part("position", "<Pen>/position", "Pen") + ", ";
    bindings += Part("tilt", "<Pen>/tilt", "Pen") + ", ";
    bindings += Part("pressure", "<Pen>/pressure", "Pen") + ", ";
    bindings += Part("twist", "<Pen>/twist", "Pen") + "]}";
    // Each entry starts with its own comma, because the mouse and pen entry always precedes it.
    // Slot 0 reads paths such as "<Touchscreen>/touch0/press".
    for (int touch = 0; touch < engine::input::MaxTouches; ++touch) {
        const std::string index = std::to_string(touch);
        const std::string prefix = "<Touchscreen>/touch" + index + "/";
        bindings += R"(, {"name": "Touch)" + index + R"(", "action": "point", "composite": "PointerInput", "parts": [)";
        bindings += Part("contact", prefix + "press", "Touch") + ", ";
        bindings += Part("position", prefix + "position", "Touch") + ", ";
        bindings += Part("radius", prefix + "radius", "Touch") + ", ";
        bindings += Part("pressure", prefix + "pressure", "Touch") + ", ";
        bindings += Part("inputId", prefix + "touchId", "Touch") + "]}";
    }
    // The scheme names match the groups given to Part, which ties each path to its device.
    return R"({"name": "PointerControls", "maps": [{"name": "pointer", "actions": [{"name": "point", "type": "Value"}], )"
           R"("bindings": [)" +
           bindings +
           R"(]}], "controlSchemes": [{"name": "Mouse", "devices": ["<Mouse>"]}, )"
           R"({"name": "Pen", "devices": ["<Pen>"]}, {"name": "Touch", "devices": ["<Touchscreen>"]}]})";
}

}  // namespace

const std::string& PointerControls::Description() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::string description = BuildDescription();
    return description;
}

PointerControls::PointerControls(engine::input::InputSystem& system) : system_(system) {
    // Registered before loading, since the description refers to the composite by name.
    PointerInputComposite::Register(system);
    set_ = engine::input::InputActionSet::FromJson(Description(), system);
    point_ = set_->FindAction("pointer/point");
    if (point_ == nullptr) {
        engine::log::Error("Pointer controls: the action \"pointer/point\" is missing");
        // A stand-alone action, owned by missing_, keeps point_ from being null when the lookup
        // finds nothing.
        missing_ = std::make_unique<engine::input::InputAction>("pointer", "point");
        point_ = missing_.get();
    }
}

}  // namespace game
