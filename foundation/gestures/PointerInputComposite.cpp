/*
 * Turns the parts of one composite pointer binding into a PointerInput. Register hands the part
 * names to the input system and ReadValue asks for them by the same strings, so the list and the
 * reads must change together.
 */
#include "foundation/gestures/PointerInputComposite.h"

namespace game {

const std::vector<std::string>& PointerInputComposite::Parts() {
    static const std::vector<std::string> parts{"contact",  "position", "tilt",   "radius",
                                                "pressure", "twist",    "inputId"};
    return parts;
}

void PointerInputComposite::Register(engine::input::InputSystem& system) { system.RegisterComposite(Name, Parts()); }

PointerInput PointerInputComposite::ReadValue(const engine::input::InputActionContext& context) {
    PointerInput input;
    input.Contact = context.ReadButton("contact");
    input.Position = context.ReadVec2("position");
    // An optional part stays empty when absent, so a missing pressure differs from a pressure of
    // 0.
    if (context.HasPart("tilt")) input.Tilt = context.ReadVec2("tilt");
    if (context.HasPart("radius")) input.Radius = context.ReadVec2("radius");
    if (context.HasPart("pressure")) input.Pressure = context.ReadFloat("pressure");
    if (context.HasPart("twist")) input.Twist = context.ReadFloat("twist");
    input.InputId = context.ReadInt("inputId");
    return input;
}

}  // namespace game
