#pragma once

namespace game::state_machine {

// The common base of event payloads handed to a state's named events. A
// payload type derives from it; a handler that expects a more specific type
// gets its argument checked on delivery.
class EventArgs {
public:
    virtual ~EventArgs() = default;

    // The shared payload of an event triggered without arguments.
    static const EventArgs Empty;
};

inline const EventArgs EventArgs::Empty{};

}  // namespace game::state_machine
