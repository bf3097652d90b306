/*
 * Turns pointer events into action signals. A set built from JSON subscribes to an input system
 * and passes each event to its actions in map order. An action picks its first binding with a part
 * that fits the pointer and the mask, remembers the contact while it is down, and raises Performed
 * with a context that handlers read by part name. Contacts still down when the set is disabled, or
 * when a new mask shuts out their binding, end with Canceled. Handlers may disable or destroy the
 * set meanwhile, so the loops check for that after each action.
 */
#include "engine/input/InputActionSet.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine::input {
namespace {

using nlohmann::json;

// A missing key and a value that is not a string both give empty text, so callers test for
// emptiness instead of catching exceptions.
std::string TextOf(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return {};
    return found->get<std::string>();
}

std::vector<std::string> SplitGroups(std::string_view text) {
    std::vector<std::string> groups;
    while (!text.empty()) {
        const std::size_t semicolon = text.find(';');
        // Without a semicolon the position is npos and substr takes the whole remainder.
        // "Pen;;Touch" gives "Pen" and "Touch": empty groups are dropped, but spaces are kept.
        const std::string_view group = text.substr(0, semicolon);
        if (!group.empty()) groups.emplace_back(group);
        if (semicolon == std::string_view::npos) break;
        text.remove_prefix(semicolon + 1);
    }
    return groups;
}

bool PassesMask(const InputBindingPart& part, const std::optional<std::vector<std::string>>& mask) {
    // No mask lets each part through. A mask that is present but empty lets none through, and a
    // part without groups fails whatever mask is set.
    if (!mask) return true;
    return std::any_of(part.groups.begin(), part.groups.end(), [&](const std::string& group) {
        return std::find(mask->begin(), mask->end(), group) != mask->end();
    });
}

// The touch slot is part of the identity, so two fingers on one screen are held and released
// separately.
bool SameSource(const PointerEvent& a, const PointerEvent& b) {
    return a.device == b.device && a.touchIndex == b.touchIndex;
}

// The pointer refers into the given object and is valid only as long as that object lives
// unchanged.
const json* ArrayOf(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array()) return nullptr;
    return &*found;
}

}  // namespace

// --- InputActionContext ---

const InputBindingPart* InputActionContext::FindPart(std::string_view part) const {
    // The first part with the name wins when several share it, in the order the binding lists
    // them.
    for (const InputBindingPart* candidate : parts_) {
        if (candidate->part == part) return candidate;
    }
    return nullptr;
}

bool InputActionContext::HasPart(std::string_view part) const { return FindPart(part) != nullptr; }

bool InputActionContext::ReadButton(std::string_view part) const {
    const InputBindingPart* found = FindPart(part);
    // Only a Contact control counts as a button; a part bound to pressure reads false here however
    // hard the pen is pressed.
    return found != nullptr && found->control.control == PointerControl::Contact && event_.contact;
}

float InputActionContext::ReadFloat(std::string_view part) const {
    const InputBindingPart* found = FindPart(part);
    if (found == nullptr) return 0.0f;
    switch (found->control.control) {
        case PointerControl::Contact:
            return event_.contact ? 1.0f : 0.0f;
        case PointerControl::Pressure:
            return event_.pressure;
        case PointerControl::Twist:
            return event_.twist;
        // Controls that are not a single float, such as Position, read as zero instead of failing.
        default:
            return 0.0f;
    }
}

Vec2 InputActionContext::ReadVec2(std::string_view part) const {
    const InputBindingPart* found = FindPart(part);
    if (found == nullptr) return {};
    switch (found->control.control) {
        case PointerControl::Position:
            return event_.position;
        case PointerControl::Tilt:
            return event_.tilt;
        case PointerControl::Radius:
            return event_.radius;
        default:
            return {};
    }
}

int InputActionContext::ReadInt(std::string_view part) const {
    const InputBindingPart* found = FindPart(part);
    if (found == nullptr) return 0;
    // Zero can mean a missing part, another kind of control or a touch whose id is 0; HasPart
    // tells the first case apart.
    return found->control.control == PointerControl::TouchId ? event_.touchId : 0;
}

// --- InputAction ---

std::vector<const InputBindingPart*> InputAction::PartsFor(const InputBinding& binding, const PointerEvent& event,
                                                           const std::optional<std::vector<std::string>>& mask) const {
    std::vector<const InputBindingPart*> parts;
    for (const InputBindingPart& part : binding.parts) {
        // The pointers refer to parts stored in the binding, so they hold only while the binding's
        // part list is unchanged.
        if (Reads(part.control, event) && PassesMask(part, mask)) parts.push_back(&part);
    }
    return parts;
}

void InputAction::Process(const PointerEvent& event, const std::optional<std::vector<std::string>>& mask) {
    // Binding order is priority: the first binding with a matching part handles the event and
    // later ones never see it, so an action performs at most once per event.
    for (std::size_t index = 0; index < bindings_.size(); ++index) {
        std::vector<const InputBindingPart*> parts = PartsFor(bindings_[index], event, mask);
        if (parts.empty()) continue;

        const auto held =
            std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return SameSource(h.event, event); });
        // held_ keeps one entry per pointer that is down, with its latest event, so that a later
        // cancel can report the last position. It is updated before Performed is raised: a handler
        // that disables the set then cancels this contact too, while one that was just lifted is
        // already gone.
        if (event.contact) {
            if (held == held_.end()) {
                held_.push_back({event, index});
            } else {
                *held = {event, index};
            }
        } else if (held != held_.end()) {
            held_.erase(held);
        }
        // Raised for matching events without contact as well, so handlers see hovering and the
        // release and must read the button themselves.
        Performed.Invoke(InputActionContext(*this, bindings_[index], event, false, std::move(parts)));
        return;
    }
}

// Lets go of held contacts: with all set, each of them, otherwise those whose binding has no part
// left that passes the mask. For example, a pen held through a part in group "Pen" is canceled
// when the mask becomes {"Touch"}, but stays held if another part of the same binding for that pen
// is in "Touch".
void InputAction::CancelHeld(const std::optional<std::vector<std::string>>& mask, bool all,
                             const std::shared_ptr<bool>& alive) {
    // Entries leave held_ before any handler runs, because a handler may come back into this
    // action and change the list during the loop.
    std::vector<Held> released;
    for (auto it = held_.begin(); it != held_.end();) {
        if (all || PartsFor(bindings_[it->binding], it->event, mask).empty()) {
            released.push_back(*it);
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
    for (Held& held : released) {
        // The stored event still says the pointer is down, so contact and pressure are cleared to
        // make the handler read a release at the last known position.
        held.event.contact = false;
        held.event.pressure = 0.0f;
        const InputBinding& binding = bindings_[held.binding];
        // The readings come from every part of the binding for this pointer,
        // mask or not: the pointer is being let go.
        Canceled.Invoke(
            InputActionContext(*this, binding, held.event, true, PartsFor(binding, held.event, std::nullopt)));
        // Checked before the next round, which would read bindings_ again.
        if (!*alive) return;
    }
}

// --- InputActionSet ---

std::unique_ptr<InputActionSet> InputActionSet::FromJson(std::string_view text, const InputSystem& system) {
    std::unique_ptr<InputActionSet> set(new InputActionSet());
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next test catches. The caller then gets an empty set, never a null pointer.
    const json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        log::Error("Input actions: the action set description is not a JSON object");
        return set;
    }
    set->name_ = TextOf(document, "name");

    if (const json* maps = ArrayOf(document, "maps")) {
        for (const json& mapJson : *maps) {
            if (!mapJson.is_object()) continue;
            Map map;
            map.name = TextOf(mapJson, "name");
            // Actions are read before bindings, whatever their order in the text, because a
            // binding looks up its action by name within the same map.
            if (const json* actions = ArrayOf(mapJson, "actions")) {
                for (const json& actionJson : *actions) {
                    const std::string actionName = actionJson.is_object() ? TextOf(actionJson, "name") : std::string();
                    if (actionName.empty()) {
                        log::Error("Input actions: an action of map \"" + map.name + "\" has no name");
                        continue;
                    }
                    // Held by pointer so that an action keeps its address when the map is moved
                    // into the set.
                    map.actions.push_back(std::make_unique<InputAction>(map.name, actionName));
                }
            }
            if (const json* bindings = ArrayOf(mapJson, "bindings")) {
                for (const json& bindingJson : *bindings) {
                    if (!bindingJson.is_object()) continue;
                    InputBinding binding;
                    binding.name = TextOf(bindingJson, "name");
                    binding.composite = TextOf(bindingJson, "composite");
                    const std::string actionName = TextOf(bindingJson, "action");
                    const auto action = std::find_if(map.actions.begin(), map.actions.end(),
                                                     [&](const auto& a) { return a->Name() == actionName; });
                    if (action == map.actions.end()) {
                        log::Error("Input actions: binding \"" + binding.name + "\" names an unknown action \"" +
                                   actionName + "\"");
                        continue;
                    }
                    // The composite decides which part names are legal, so a binding whose
                    // composite the system does not know is dropped whole. A bad part further down
                    // costs only that part.
                    const std::vector<std::string>* known = system.CompositeParts(binding.composite);
                    if (known == nullptr) {
                        log::Error("Input actions: binding \"" + binding.name + "\" uses an unknown composite \"" +
                                   binding.composite + "\"");
                        continue;
                    }
                    if (const json* parts = ArrayOf(bindingJson, "parts")) {
                        for (const json& partJson : *parts) {
                            if (!partJson.is_object()) continue;
                            InputBindingPart part;
                            part.part = TextOf(partJson, "part");
                            part.path = TextOf(partJson, "path");
                            part.groups = SplitGroups(TextOf(partJson, "groups"));
                            if (std::find(known->begin(), known->end(), part.part) == known->end()) {
                                log::Error("Input actions: composite \"" + binding.composite + "\" has no part \"" +
                                           part.part + "\"");
                                continue;
                            }
                            const std::optional<ControlPath> control = ParseControlPath(part.path);
                            // A bare device such as "<Pen>" parses but has no value to read, so it
                            // is refused here, though control schemes accept it.
                            if (!control || control->control == PointerControl::Device) {
                                log::Error("Input actions: unknown control \"" + part.path + "\"");
                                continue;
                            }
                            part.control = *control;
                            binding.parts.push_back(std::move(part));
                        }
                    }
                    (*action)->bindings_.push_back(std::move(binding));
                }
            }
            set->maps_.push_back(std::move(map));
        }
    }

    if (const json* schemes = ArrayOf(document, "controlSchemes")) {
        for (const json& schemeJson : *schemes) {
            if (!schemeJson.is_object()) continue;
            InputControlScheme scheme;
            scheme.name = TextOf(schemeJson, "name");
            if (const json* devices = ArrayOf(schemeJson, "devices")) {
                for (const json& device : *devices) {
                    // An entry that is not a string becomes an empty path, which fails to parse
                    // and is logged like an unknown device.
                    const std::string path = device.is_string() ? device.get<std::string>() : std::string();
                    if (const std::optional<ControlPath> parsed = ParseControlPath(path)) {
                        scheme.devices.push_back(*parsed);
                    } else {
                        log::Error("Input actions: unknown device \"" + path + "\" in control scheme \"" + scheme.name +
                                   "\"");
                    }
                }
            }
            set->schemes_.push_back(std::move(scheme));
        }
    }
    return set;
}

InputAction* InputActionSet::FindAction(std::string_view name) const {
    // "Canvas/Draw" looks for "Draw" only in maps named "Canvas". A plain "Draw" takes the first
    // match across the maps in their order. Only the first slash splits, and the set keeps
    // ownership of the result.
    const std::size_t slash = name.find('/');
    const std::string_view mapName = slash == std::string_view::npos ? std::string_view() : name.substr(0, slash);
    const std::string_view actionName = slash == std::string_view::npos ? name : name.substr(slash + 1);
    for (const Map& map : maps_) {
        if (slash != std::string_view::npos && map.name != mapName) continue;
        for (const auto& action : map.actions) {
            if (action->Name() == actionName) return action.get();
        }
    }
    return nullptr;
}

void InputActionSet::Enable(InputSystem& system) {
    // A second call is ignored, even with another system; Disable must come first to switch.
    if (enabled_) return;
    enabled_ = true;
    connection_ = system.PointerChanged.Subscribe([this](const PointerEvent& event) { OnPointer(event); });
}

void InputActionSet::Disable() {
    if (!enabled_) return;
    // Cleared first so that an OnPointer loop further up the stack stops after the current action.
    // The connection is cut before canceling, and nothing follows CancelAll because a handler may
    // have destroyed the set.
    enabled_ = false;
    connection_.Disconnect();
    CancelAll(true);
}

void InputActionSet::SetBindingMask(std::optional<std::vector<std::string>> groups) {
    // The new mask must be in place before canceling, since CancelHeld compares the held contacts
    // with it. Removing the mask cancels nothing.
    mask_ = std::move(groups);
    CancelAll(false);
}

void InputActionSet::CancelAll(bool all) {
    // The local copy keeps the flag readable even if a handler destroys the set and its members.
    const std::shared_ptr<bool> alive = alive_;
    for (std::size_t m = 0; m < maps_.size(); ++m) {
        for (std::size_t a = 0; a < maps_[m].actions.size(); ++a) {
            maps_[m].actions[a]->CancelHeld(mask_, all, alive);
            if (!*alive) return;
        }
    }
}

void InputActionSet::OnPointer(const PointerEvent& event) {
    if (!enabled_) return;
    const std::shared_ptr<bool> alive = alive_;
    for (std::size_t m = 0; m < maps_.size(); ++m) {
        for (std::size_t a = 0; a < maps_[m].actions.size(); ++a) {
            maps_[m].actions[a]->Process(event, mask_);
            // The flag is tested first because enabled_ may only be read while the set exists. A
            // handler that disables the set also keeps the event from the remaining actions.
            if (!*alive || !enabled_) return;
        }
    }
}

}  // namespace engine::input
