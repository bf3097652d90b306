#pragma once

#include "foundation/collections/EnumUtils.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace game::state_machine {

// The name of a state in the machine's messages: the member's name for an
// enumeration declared with POPPET_ENUM, otherwise (or for a value with no
// member) its number.
template <class TEnum>
std::string StateName(TEnum value) {
    if constexpr (DeclaredEnum<TEnum>) {
        const std::string_view name = EnumUtils<TEnum>::NameOf(value);
        if (!name.empty()) return std::string(name);
    }
    using Underlying = std::underlying_type_t<TEnum>;
    if constexpr (std::is_signed_v<Underlying>) {
        return std::to_string(static_cast<long long>(value));
    } else {
        return std::to_string(static_cast<unsigned long long>(value));
    }
}

// The short name of a type as it appears in a wrong-payload message: the
// readable name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace game::state_machine
