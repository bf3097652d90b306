#pragma once

#include <string>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"

namespace game {

// One segment of the offline-income roulette.
struct SpinnerItemData {
    // The segment's weight.
    float chance = 0.0f;
    // The income multiplier it grants.
    float multiplier = 0.0f;
};

// One stage of the offline-income roulette.
struct OfflinePopupLevelVo {
    int level = 0;
    std::vector<SpinnerItemData> spinnerContent;
    // Crystals for a spin at this stage.
    int crystalPrice = 0;
    // Whether an advertisement may pay for the spin.
    bool canWatchAd = false;
};

// The roulette stages (worksheet "OfflinePopupLevels", key "Level"). A
// "Content" cell lists segments "multiplier-chance" separated by '/'.
class OfflinePopupLevelDatabase final : public AbstractDatabase<std::vector<OfflinePopupLevelVo>> {
public:
    std::string AssociatedWorksheet() const override { return "OfflinePopupLevels"; }
    std::string KeyColumn() const override { return "Level"; }
    std::vector<std::string> KnownColumns() const override {
        return {"Level", "Content", "CrystalPrice", "CanWatchAd"};
    }

    // The first stage of that level, or null.
    const OfflinePopupLevelVo* GetLevel(int level) const;
    // True when level is the level of the last row.
    bool IsLastLevel(int level) const { return !data.empty() && data.back().level == level; }

protected:
    std::vector<OfflinePopupLevelVo> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
