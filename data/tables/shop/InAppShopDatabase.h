#pragma once

#include <string>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "data/tables/enums/EResourceType.h"
#include "data/tables/enums/ETypeInAppData.h"
#include "engine/bignum/LargeNumber.h"

namespace game {

// One row of the in-game shop: a daily deal, a crystal pack or a gold pack.
struct InAppVo {
    // The "Type" cell as written.
    std::string name;
    ETypeInAppData type = ETypeInAppData::DailyDeals;
    std::string purchaseType;
    int price = 0;
    EResourceType priceType = EResourceType::None;
    engine::LargeNumber award;
    EResourceType awardType = EResourceType::None;
    // Parameter LevelOfUnit.
    int levelOfUnit = 0;
    // Parameter ForPeriodOfTime: hours of income a gold pack grants.
    int periodOfTime = 0;
};

// The shop rows (worksheet "InAppShop", key "Id"; the key is not kept).
// Cells holding "--" are skipped like blank ones. An unknown member name in
// "Type", "PriceType" or "AwardType" fails the import.
class InAppShopDatabase final : public AbstractDatabase<std::vector<InAppVo>> {
public:
    std::string AssociatedWorksheet() const override { return "InAppShop"; }
    std::string KeyColumn() const override { return "Id"; }
    std::vector<std::string> KnownColumns() const override {
        return {"Id", "Type", "PurchaseType", "Price", "PriceType", "Award", "AwardType", "Params"};
    }

    // New lists of the rows of one type, in table order.
    std::vector<InAppVo> DailyDeals() const { return OfType(ETypeInAppData::DailyDeals); }
    std::vector<InAppVo> Crystals() const { return OfType(ETypeInAppData::Crystals); }
    std::vector<InAppVo> Gold() const { return OfType(ETypeInAppData::Gold); }

protected:
    std::vector<InAppVo> Parse(const Worksheet& worksheet) override;

private:
    std::vector<InAppVo> OfType(ETypeInAppData type) const;
};

}  // namespace game
