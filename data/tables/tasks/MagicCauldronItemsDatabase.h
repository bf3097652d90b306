#pragma once

#include <string>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "data/tables/enums/ERewardType.h"
#include "engine/random/Random.h"

namespace game {

// One reward the magic cauldron can give, with its amount range.
struct MagicCauldronItemVo {
    std::string id;
    ERewardType type = ERewardType::None;
    int maxAmount = 0;
    int minAmount = 0;
};

// The magic-cauldron rewards (worksheet "MagicCauldronItems", key "Id").
class MagicCauldronItemsDatabase final : public AbstractDatabase<std::vector<MagicCauldronItemVo>> {
public:
    std::string AssociatedWorksheet() const override { return "MagicCauldronItems"; }
    std::string KeyColumn() const override { return "Id"; }
    std::vector<std::string> KnownColumns() const override { return {"Id", "RewardType", "MaxAmount", "MinAmount"}; }

    // A row drawn uniformly; null (logged) for an empty table.
    const MagicCauldronItemVo* GetRandomItem(engine::IRandom& random) const;

protected:
    std::vector<MagicCauldronItemVo> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
