#pragma once

#include <string_view>

namespace game {

// The built-in texts of the remote JSON documents that the game reads whole:
// each is what its reader gets until a fetched configuration replaces it.
struct RemoteJsonDefaults {
    // "offer_dataset": the offer scheduler's screens, offer types and offers.
    static std::string_view OfferConfiguration();
    // "polaroid_open_gods_level": the god level that opens each of the five photos.
    static std::string_view PolaroidConfiguration();
    // "regular_order_unit_level_offset_grow_levels": the doll level offsets of
    // regular altar orders by the sum of the goddesses' levels.
    static std::string_view RegularOrderConfiguration();
    // "special_order_unit_level_offset_grow_levels": the same for special orders.
    static std::string_view SpecialOrderConfiguration();
};

}  // namespace game
