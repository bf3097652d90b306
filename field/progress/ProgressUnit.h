#pragma once

#include "engine/json/Record.h"

namespace game {

// The progress of one doll kind: purchases in the doll shop and whether the
// player has ever had the doll.
struct ProgressUnit {
    int goldBuyCount = 0;
    int crystalBuyCount = 0;
    bool isOpened = false;
};

POPPET_RECORD(ProgressUnit, goldBuyCount, crystalBuyCount, isOpened)

}  // namespace game
