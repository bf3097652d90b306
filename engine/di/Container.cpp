/*
 * Stores bindings by type and makes lazy objects on first lookup. Add is the single way into the
 * map, and LocalInstance searches this container alone, leaving the walk through the parents to
 * its caller.
 */
#include "engine/di/Container.h"

#include "engine/di/Installer.h"

namespace engine::di {

Container::~Container() {
    // Popped one by one because a vector's own destructor does not promise newest first.
    while (!owned_.empty()) {
        owned_.pop_back();
    }
}

void Container::Install(Installer& installer) { installer.InstallBindings(*this); }

void Container::Add(std::type_index type, std::string (*typeName)(), Binding binding) {
    // Override adds its binding before it marks the type, so its own call gets past this test and
    // only later bindings are dropped.
    if (overridden_.contains(type)) return;
    if (bindings_.contains(type)) {
        throw std::logic_error("\"" + typeName() + "\" is already bound in this container");
    }
    bindings_.emplace(type, std::move(binding));
}

void* Container::LocalInstance(std::type_index type) {
    const auto found = bindings_.find(type);
    if (found == bindings_.end()) {
        return nullptr;
    }
    // The reference survives bindings added while make runs, since unordered_map never moves its
    // elements.
    Binding& binding = found->second;
    if (binding.instance == nullptr) {
        if (binding.making) {
            throw std::logic_error("The binding of \"" + Demangle(type.name()) + "\" depends on itself");
        }
        // Cleared however make ends, so a factory that threw can be retried.
        struct MakingFlag {
            bool& flag;
            ~MakingFlag() { flag = false; }
        } making{binding.making};
        binding.making = true;
        binding.instance = binding.make();
    }
    return binding.instance;
}

}  // namespace engine::di
