/*
 * Turns notifications of the pointer action into press, drag and release events. Construct must
 * come before Awake, which builds the controls and subscribes one handler to both action events;
 * OnEnable and OnDisable then switch the controls, and OnDestroy takes them down. Device flags set
 * before Awake are only stored, and Awake applies them.
 */
#include "foundation/gestures/PointerInputManager.h"

#include "foundation/gestures/PointerInputComposite.h"

#include <vector>

namespace game {

void PointerInputManager::Construct(engine::input::InputSystem& input) { input_ = &input; }

void PointerInputManager::Awake() {
    // Without an input system nothing is built and the later callbacks do nothing; the second test
    // keeps a repeated Awake from subscribing twice.
    if (input_ == nullptr || m_Controls) return;
    m_Controls = std::make_unique<PointerControls>(*input_);
    auto handler = [this](const engine::input::InputActionContext& context) { OnAction(context); };
    performed_ = m_Controls->point().Performed.Subscribe(handler);
    canceled_ = m_Controls->point().Canceled.Subscribe(handler);
    ApplyBindingMask();
}

void PointerInputManager::OnEnable() {
    if (m_Controls) m_Controls->Enable();
}

void PointerInputManager::OnDisable() {
    if (m_Controls) m_Controls->Disable();
}

void PointerInputManager::OnDestroy() {
    // The subscriptions go first, because the action they listen to belongs to the controls.
    performed_.Disconnect();
    canceled_.Disconnect();
    m_Controls.reset();
}

void PointerInputManager::SetUseMouse(bool use) { SetDevices(use, m_UsePen, m_UseTouch); }
void PointerInputManager::SetUsePen(bool use) { SetDevices(m_UseMouse, use, m_UseTouch); }
void PointerInputManager::SetUseTouch(bool use) { SetDevices(m_UseMouse, m_UsePen, use); }

void PointerInputManager::SetDevices(bool mouse, bool pen, bool touch) {
    m_UseMouse = mouse;
    m_UsePen = pen;
    m_UseTouch = touch;
    ApplyBindingMask();
}

void PointerInputManager::ApplyBindingMask() {
    if (!m_Controls) return;
    if (m_UseMouse && m_UsePen && m_UseTouch) {
        m_Controls->SetBindingMask(std::nullopt);
        return;
    }
    // With all three flags off the list stays empty, which differs from nullopt: nullopt lifts the
    // mask.
    std::vector<std::string> groups;
    if (m_UseMouse) groups.emplace_back("Mouse");
    if (m_UsePen) groups.emplace_back("Pen");
    if (m_UseTouch) groups.emplace_back("Touch");
    m_Controls->SetBindingMask(std::move(groups));
}

void PointerInputManager::OnAction(const engine::input::InputActionContext& context) {
    HappenedSomeAction.Invoke(*this);

    PointerInput input = PointerInputComposite::ReadValue(context);
    switch (context.Device()) {
        case engine::input::PointerDevice::Mouse:
            input.InputId = MouseInputId;
            break;
        case engine::input::PointerDevice::Pen:
            input.InputId = PenInputId;
            break;
        case engine::input::PointerDevice::Touch:
            break;
    }
    const double time = context.Time();

    // Contact alone separates a release from the rest: contact true, true, false gives Pressed,
    // Dragged, Released when no drag was under way.
    if (!input.Contact) {
        Released.Invoke(input, time);
        m_Dragging = false;
    } else if (m_Dragging) {
        Dragged.Invoke(input, time);
    } else {
        Pressed.Invoke(input, time);
        m_Dragging = true;
    }
}

}  // namespace game
