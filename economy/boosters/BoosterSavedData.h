#pragma once

#include "economy/boosters/BoosterData.h"
#include "engine/json/Record.h"

#include <vector>

namespace game {

// The content of the file "Booster data": every booster's record.
struct BoosterSavedData {
    std::vector<BoosterData> boosterDataset;
};

POPPET_RECORD(BoosterSavedData, boosterDataset)

}  // namespace game
