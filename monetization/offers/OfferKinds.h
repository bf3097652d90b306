#pragma once

#include "foundation/collections/EnumUtils.h"

#include <cstdint>

namespace game {

// Where an offer may pop up: Main only while no window is open, the two god
// screens only while the god card book is open; None never.
enum class EScreen : std::int32_t { None = 0, Main = 1, GodsScreen = 2, MapScreen = 3 };
POPPET_ENUM(EScreen, None, Main, GodsScreen, MapScreen)

// The groups offers compete in for priority and interval.
enum class EOfferType : std::int32_t { InApp = 0, Ads = 1, InAppStarterChest = 2, Offers = 3, Energy = 4 };
POPPET_ENUM(EOfferType, InApp, Ads, InAppStarterChest, Offers, Energy)

// What happened last to an offer; it chooses the cooldown that applies.
enum class EOfferWas : std::int32_t { None = 0, Use = 1, Show = 2, Skip = 3 };
POPPET_ENUM(EOfferWas, None, Use, Show, Skip)

}  // namespace game
