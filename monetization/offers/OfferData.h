#pragma once

#include "engine/json/Record.h"
#include "monetization/offers/OfferKinds.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The bookkeeping of one offer name: the moments (UTC ticks) of its last
// accept, show and counted skip, what happened last, its shows since the
// last daily reset, its skips since the last reset, the moment until which
// it is capped, whether it was ever shown and how often it was accepted.
struct InstanceOfferData {
    std::int64_t useData = 0;
    std::int64_t showData = 0;
    std::int64_t skipData = 0;
    EOfferWas lastOfferState = EOfferWas::None;
    std::uint32_t showsQuantity = 0;
    std::uint32_t skipsQuantity = 0;
    std::int64_t uncappingTimeMoments = 0;
    bool isShowed = false;
    std::uint32_t totalUseQuantity = 0;
};
POPPET_RECORD(InstanceOfferData, useData, showData, skipData, lastOfferState, showsQuantity, skipsQuantity,
              uncappingTimeMoments, isShowed, totalUseQuantity)

// The file "Offer data": the moment of the scheduler's last show and one
// entry per offer name, the names and the entries kept in two lists paired
// by index.
struct OfferData {
    std::int64_t previousShow = 0;
    std::vector<std::string> offersNames;
    std::vector<InstanceOfferData> offersData;

    // Pairs the two lists as read: a name without an entry (or an entry
    // without a name) is dropped, and a name given twice keeps its first
    // entry; each is logged.
    void Repair();

    // The entry of the name; none when it has none.
    InstanceOfferData* Find(std::string_view name);
    const InstanceOfferData* Find(std::string_view name) const;
    // The entry of the name, made (all zero) when missing.
    InstanceOfferData& GetOrCreate(std::string_view name);
    bool TryGetInstanceOfferData(std::string_view name, InstanceOfferData*& entry);

    // The console's resets of one name's entry, when it has one.
    void ResetUseCooldown(std::string_view name);
    void ResetShowCooldown(std::string_view name);
    void ResetQuantityShows(std::string_view name);
    void ResetLastOfferState(std::string_view name);
    void ResetUncappingTimeMoments(std::string_view name);
};
POPPET_RECORD(OfferData, previousShow, offersNames, offersData)

}  // namespace game
