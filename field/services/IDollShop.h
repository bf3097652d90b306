#pragma once

#include "engine/signal/Event.h"

namespace game {

// The doll shop as the root sees it: it tells which doll was bought.
class IDollShop {
public:
    virtual ~IDollShop() = default;
    // Raised with the bought doll's world level.
    virtual engine::Event<int>& Bought() = 0;
};

}  // namespace game
