#pragma once

#include "engine/input/ControlPath.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerEvent.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::input {

class InputAction;

// One part of a composite binding: the part's name, the control it reads and
// the control schemes (groups) it belongs to.
struct InputBindingPart {
    std::string part;
    std::string path;
    ControlPath control;
    std::vector<std::string> groups;
};

// A composite binding of an action: a named set of parts that together give
// one value.
struct InputBinding {
    std::string name;
    std::string composite;
    std::vector<InputBindingPart> parts;
};

// A control scheme: a named group of devices.
struct InputControlScheme {
    std::string name;
    std::vector<ControlPath> devices;
};

// What a performed or canceled notification carries: the pointer change, the
// binding that reacted and the readings of the binding's parts for that pointer.
class InputActionContext {
public:
    const InputAction& Action() const { return *action_; }
    const InputBinding& Binding() const { return *binding_; }
    const PointerEvent& Pointer() const { return event_; }
    PointerDevice Device() const { return event_.device; }
    // The event time, seconds of the realtime clock.
    double Time() const { return event_.time; }
    // True for a canceled notification: the pointer was let go because the
    // action was disabled or its binding masked out.
    bool IsCanceled() const { return canceled_; }

    // True when a part of this name reads the pointer that changed.
    bool HasPart(std::string_view part) const;
    // The readings of a part: zero when no part of the name reads this pointer
    // or the part reads a control of another kind.
    bool ReadButton(std::string_view part) const;
    float ReadFloat(std::string_view part) const;
    Vec2 ReadVec2(std::string_view part) const;
    int ReadInt(std::string_view part) const;

private:
    friend class InputAction;
    InputActionContext(const InputAction& action, const InputBinding& binding, const PointerEvent& event, bool canceled,
                       std::vector<const InputBindingPart*> parts)
        : action_(&action), binding_(&binding), event_(event), canceled_(canceled), parts_(std::move(parts)) {}
    const InputBindingPart* FindPart(std::string_view part) const;

    const InputAction* action_;
    const InputBinding* binding_;
    PointerEvent event_;
    bool canceled_;
    std::vector<const InputBindingPart*> parts_;
};

// One action of an action set: it is performed whenever a pointer that one of
// its bindings reads changes, and canceled for every pointer still down when
// it stops listening.
class InputAction {
public:
    InputAction(std::string mapName, std::string name) : mapName_(std::move(mapName)), name_(std::move(name)) {}
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& MapName() const { return mapName_; }
    const std::string& Name() const { return name_; }
    const std::vector<InputBinding>& Bindings() const { return bindings_; }

    Event<const InputActionContext&> Performed;
    Event<const InputActionContext&> Canceled;

private:
    friend class InputActionSet;

    struct Held {
        PointerEvent event;
        std::size_t binding;
    };

    // The parts of a binding that read the event and pass the mask.
    std::vector<const InputBindingPart*> PartsFor(const InputBinding& binding, const PointerEvent& event,
                                                  const std::optional<std::vector<std::string>>& mask) const;
    void Process(const PointerEvent& event, const std::optional<std::vector<std::string>>& mask);
    // Cancels the held pointers whose binding the mask no longer lets through
    // (every held pointer when all is true).
    void CancelHeld(const std::optional<std::vector<std::string>>& mask, bool all, const std::shared_ptr<bool>& alive);

    std::string mapName_;
    std::string name_;
    std::vector<InputBinding> bindings_;
    std::vector<Held> held_;
};

// A set of actions read from a JSON description:
//   {"name": "...", "maps": [{"name": "...", "actions": [{"name": "...", "type": "Value"}],
//     "bindings": [{"name": "...", "action": "...", "composite": "...",
//                   "parts": [{"part": "...", "path": "<Mouse>/leftButton", "groups": "Mouse"}]}]}],
//    "controlSchemes": [{"name": "Mouse", "devices": ["<Mouse>"]}]}
// Groups are separated by ";". Faulty entries are logged and skipped.
class InputActionSet {
public:
    // Reads a description; composites must be registered with the input
    // system. Unreadable JSON gives an empty set, with a logged error.
    static std::unique_ptr<InputActionSet> FromJson(std::string_view json, const InputSystem& system);

    InputActionSet(const InputActionSet&) = delete;
    InputActionSet& operator=(const InputActionSet&) = delete;
    ~InputActionSet() { *alive_ = false; }

    const std::string& Name() const { return name_; }
    // An action by "map/action", or by the action's name alone; null when none.
    InputAction* FindAction(std::string_view name) const;
    const std::vector<InputControlScheme>& ControlSchemes() const { return schemes_; }

    // Starts listening to the input system.
    void Enable(InputSystem& system);
    // Stops listening; every pointer still down is canceled.
    void Disable();
    bool Enabled() const { return enabled_; }

    // Lets only parts of these groups react; nothing: every part reacts.
    // Pointers held through a part that is masked out now are canceled.
    void SetBindingMask(std::optional<std::vector<std::string>> groups);
    const std::optional<std::vector<std::string>>& BindingMask() const { return mask_; }

private:
    InputActionSet() = default;
    void OnPointer(const PointerEvent& event);
    void CancelAll(bool all);

    struct Map {
        std::string name;
        std::vector<std::unique_ptr<InputAction>> actions;
    };

    std::string name_;
    std::vector<Map> maps_;
    std::vector<InputControlScheme> schemes_;
    std::optional<std::vector<std::string>> mask_;
    Connection connection_;
    bool enabled_ = false;
    // Lets a dispatch notice that a listener destroyed the set.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine::input
