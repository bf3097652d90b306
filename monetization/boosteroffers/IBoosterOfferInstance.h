#pragma once

#include "data/tables/enums/EBoosterType.h"

namespace game {

// The scheduler's offer that opened an accept popup: told when the player
// accepts the popup's offer (a use) or declines it (a skip).
class IBoosterOfferInstance {
public:
    virtual ~IBoosterOfferInstance() = default;

    // The kind of booster the scheduler's offer proposes.
    virtual EBoosterType BoosterType() const = 0;
    virtual void OnOfferAccepted() = 0;
    virtual void Skip() = 0;
};

}  // namespace game
