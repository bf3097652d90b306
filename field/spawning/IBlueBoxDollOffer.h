#pragma once

#include "engine/signal/Event.h"

namespace game {

// The blue-box doll offer as the spawn service hears it: when the player
// opens the ready offer, every spawn countdown gives one blue box.
class IBlueBoxDollOffer {
public:
    virtual ~IBlueBoxDollOffer() = default;
    virtual engine::Event<>& BoxOfferOpened() = 0;
};

}  // namespace game
