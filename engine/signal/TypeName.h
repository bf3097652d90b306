#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The readable name of a type as the compiler spells it ("engine::ui::Button").
std::string Demangle(const char* mangledName);

// The readable name of T, for messages about programming errors.
template <class T>
std::string TypeName() {
    return Demangle(typeid(T).name());
}

}  // namespace engine
