#pragma once

#include <string_view>

namespace game {

// The application's version text, as the settings window shows it. The
// build may set it with the definition POPPET_VERSION.
#ifdef POPPET_VERSION
inline constexpr std::string_view kApplicationVersion = POPPET_VERSION;
#else
inline constexpr std::string_view kApplicationVersion = "0.1.0";
#endif

}  // namespace game
