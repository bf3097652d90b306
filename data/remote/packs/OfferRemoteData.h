#pragma once

#include <string>
#include <vector>

#include "data/remote/packs/Good.h"
#include "engine/json/Record.h"

namespace game {

// A pack bought with crystals, as its remote JSON text holds it.
struct OfferRemoteData {
    bool isEnabled = true;
    int number = 0;
    int crystalPrice = 0;
    std::string nameLocalizationId;
    std::string descriptionLocalizationId;
    std::vector<Good> goods;
};

POPPET_RECORD(OfferRemoteData, isEnabled, number, crystalPrice, nameLocalizationId, descriptionLocalizationId, goods)

}  // namespace game
