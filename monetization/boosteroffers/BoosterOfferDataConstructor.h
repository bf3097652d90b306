#pragma once

#include "monetization/boosteroffers/BoosterOfferData.h"

#include <optional>
#include <string>

namespace game {

class IRemoteValues;
struct BoosterOfferVo;

// Builds the record of a new offer for a table row: its time to accept
// (and its booster's length) is the remote duration of the row's kind for
// the five kinds that have one, else the settings' time to accept.
class BoosterOfferDataConstructor {
public:
    // The record of a new offer with the given id for the row.
    static BoosterOfferData CreateBoosterOfferData(const BoosterOfferVo& row, const std::string& id,
                                                   const IRemoteValues* remote, float offerAcceptSeconds);
    // A new record with the kind's own remote duration; none for another kind.
    static std::optional<BoosterOfferData> IsBoosterTypeHaveUniqueParameters(const BoosterOfferVo& row,
                                                                             const std::string& id,
                                                                             const IRemoteValues* remote);
};

}  // namespace game
