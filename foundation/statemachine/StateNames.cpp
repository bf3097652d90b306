/*
 * Shortens a demangled type name for messages by cutting the scopes in front of the outermost
 * name.
 */
#include "foundation/statemachine/StateNames.h"

#include "engine/signal/TypeName.h"

#include <typeinfo>

namespace game::state_machine {

std::string ShortTypeName(const std::type_info& type) {
    std::string name = engine::Demangle(type.name());
    // Namespaces end at the last "::" before any template arguments.
    const std::size_t templateStart = name.find('<');
    // Searching only before the '<' keeps template arguments whole: "a::Box<b::Item>" becomes
    // "Box<b::Item>", not "Item>".
    const std::string_view head = std::string_view(name).substr(0, templateStart);
    const std::size_t lastScope = head.rfind("::");
    if (lastScope != std::string_view::npos) name.erase(0, lastScope + 2);
    return name;
}

}  // namespace game::state_machine
