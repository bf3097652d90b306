#pragma once

#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/input/InputActionSet.h"
#include "engine/input/InputSystem.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "foundation/gestures/PointerControls.h"
#include "foundation/gestures/PointerInput.h"

#include <climits>
#include <memory>
#include <string>

namespace game {

// Reads every pointer (mouse, pen, up to five touches) through the pointer
// controls and reports presses, moves and releases with their input id,
// screen position and event time.
class PointerInputManager : public engine::Object {
public:
    POPPET_INJECTABLE()

    // The input id of the mouse and of the pen; a touch keeps its touch id.
    static constexpr int MouseInputId = -1;
    static constexpr int PenInputId = INT_MIN;

    explicit PointerInputManager(std::string name = "PointerInputManager") : Object(std::move(name)) {}

    // Takes the input system the controls read.
    void Construct(engine::input::InputSystem& input);

    // Which devices work: all three set means every binding works, otherwise
    // only the control schemes whose flag is set. All are off until the scene
    // sets them.
    void SetUseMouse(bool use);
    void SetUsePen(bool use);
    void SetUseTouch(bool use);
    void SetDevices(bool mouse, bool pen, bool touch);
    bool UseMouse() const { return m_UseMouse; }
    bool UsePen() const { return m_UsePen; }
    bool UseTouch() const { return m_UseTouch; }
    // The controls, once the manager is awake (null before).
    const PointerControls* Controls() const { return m_Controls.get(); }

    // A pointer touched down; the pointer and the event time in seconds.
    engine::Event<const PointerInput&, double> Pressed;
    // A pointer moved while down.
    engine::Event<const PointerInput&, double> Dragged;
    // A pointer was let go.
    engine::Event<const PointerInput&, double> Released;
    // Any pointer action at all, before it is reported.
    engine::Event<PointerInputManager&> HappenedSomeAction;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnAction(const engine::input::InputActionContext& context);
    void ApplyBindingMask();

    bool m_Dragging = false;
    std::unique_ptr<PointerControls> m_Controls;
    bool m_UseMouse = false;
    bool m_UsePen = false;
    bool m_UseTouch = false;

    engine::input::InputSystem* input_ = nullptr;
    engine::Connection performed_;
    engine::Connection canceled_;
};

}  // namespace game
