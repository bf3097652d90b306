/*
 * Tears the bus down, lists its declarations and looks listeners up by type, with indexByType_
 * giving each type's position in declarations_, whose order must therefore not change.
 */
#include "engine/signal/SignalBus.h"

namespace engine {

SignalBus::~SignalBus() {
    for (Declaration& declaration : declarations_) {
        // A Fire in progress holds its own reference to the list, so clearing the flags here is
        // what stops it when a handler destroys the bus.
        declaration.listeners->DisconnectAll();
    }
}

std::vector<std::type_index> SignalBus::DeclaredTypes() const {
    std::vector<std::type_index> types;
    types.reserve(declarations_.size());
    for (const Declaration& declaration : declarations_) {
        types.push_back(declaration.type);
    }
    return types;
}

std::vector<std::string> SignalBus::DeclaredNames() const {
    std::vector<std::string> names;
    names.reserve(declarations_.size());
    for (const Declaration& declaration : declarations_) {
        names.push_back(declaration.name);
    }
    return names;
}

std::shared_ptr<detail::SlotList> SignalBus::ListenersOf(std::type_index type, std::string_view action,
                                                         std::string (*typeName)()) const {
    const auto found = indexByType_.find(type);
    if (found == indexByType_.end()) {
        // typeName is called only on this path, so a successful lookup does not pay for
        // demangling.
        throw std::logic_error("Signal \"" + typeName() + "\" was " + std::string(action) +
                               " but is not declared");
    }
    return declarations_[found->second].listeners;
}

}  // namespace engine
