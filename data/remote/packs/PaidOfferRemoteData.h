#pragma once

#include <string>
#include <utility>

#include "data/remote/packs/Good.h"
#include "engine/json/Record.h"

namespace game {

// A permanent pack bought with money, as its remote JSON text holds it.
struct PaidOfferRemoteData {
    bool isEnabled = false;
    std::string nameLocalizationId;
    std::string descriptionLocalizationId;
    Good good;

    PaidOfferRemoteData() = default;
    PaidOfferRemoteData(bool enabled, std::string nameId, std::string descriptionId, Good packGood)
        : isEnabled(enabled),
          nameLocalizationId(std::move(nameId)),
          descriptionLocalizationId(std::move(descriptionId)),
          good(std::move(packGood)) {}
};

POPPET_RECORD(PaidOfferRemoteData, isEnabled, nameLocalizationId, descriptionLocalizationId, good)

}  // namespace game
