#pragma once

#include <string>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "data/tables/enums/EBoosterType.h"

namespace game {

// One timed booster offer.
struct BoosterOfferVo {
    int id = 0;
    EBoosterType type = EBoosterType::None;
    // The booster's strength, shown in the offer window.
    float value = 0.0f;
    float time = 0.0f;
    // The id of the offer's picture and effect.
    std::string spriteName;
    // Crystals to accept the offer.
    int crystalPrice = 0;
};

// The booster offers (worksheet "BoosterOffers", key "Id"). "Type" is a
// member name in any case or a member number; any other text fails the import.
class BoosterOffersDatabase final : public AbstractDatabase<std::vector<BoosterOfferVo>> {
public:
    std::string AssociatedWorksheet() const override { return "BoosterOffers"; }
    std::string KeyColumn() const override { return "Id"; }
    std::vector<std::string> KnownColumns() const override {
        return {"Id", "Type", "Value", "Time", "SpriteName", "CrystalPrice"};
    }

    // The first offer with that id, or null.
    const BoosterOfferVo* GetBoosterOffer(int id) const;

protected:
    std::vector<BoosterOfferVo> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
