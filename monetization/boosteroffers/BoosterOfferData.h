#pragma once

#include "data/tables/enums/EBoosterType.h"
#include "engine/json/Record.h"
#include "foundation/time/TimerData.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// The saved state of one booster offer.
struct BoosterOfferData {
    // The offer's own id: 32 lower-case hexadecimal digits.
    std::string id;
    // The row of the booster offers table.
    std::int32_t offerId = 0;
    // The booster the accepted offer added; empty before.
    std::string boosterId;
    bool isAccepted = false;
    EBoosterType type = EBoosterType::None;
    // The countdown to accept the offer; none before it starts.
    std::optional<TimerData> offerTimerData;
    // Seconds to accept the offer, and the booster's length once accepted.
    float offerTime = 0.0f;
    // The offer is over; it is dropped at the next countdown step.
    bool isRemoved = false;
};
POPPET_RECORD(BoosterOfferData, id, offerId, boosterId, isAccepted, type, offerTimerData, offerTime, isRemoved)

// The file "Booster offer saved data".
struct BoosterOfferSavedData {
    std::vector<BoosterOfferData> boosterOfferDataset;
};
POPPET_RECORD(BoosterOfferSavedData, boosterOfferDataset)

}  // namespace game
