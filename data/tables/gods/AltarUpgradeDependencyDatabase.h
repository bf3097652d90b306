#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "foundation/collections/HashMap.h"

namespace game {

// One dependency of an altar upgrade on a parent upgrade's level.
struct AltarUpgradeDependencyVo {
    int id = 0;
    int upgradeId = 0;
    int parentUpgradeId = 0;
    std::int64_t requiredParentLevel = 0;
};

// The altar upgrade dependencies (worksheet "AltarUpgradeDependency", key
// "Id"), with an index upgrade -> parent -> required parent level built
// from the rows, a later row overwriting an earlier one of the same pair.
class AltarUpgradeDependencyDatabase final : public AbstractDatabase<std::vector<AltarUpgradeDependencyVo>> {
public:
    std::string AssociatedWorksheet() const override { return "AltarUpgradeDependency"; }
    std::string KeyColumn() const override { return "Id"; }
    std::vector<std::string> KnownColumns() const override {
        return {"Id", "AltarUpgradeId", "ParentUpgradeId", "RequiredParentLevel"};
    }

    const HashMap<int, HashMap<int, std::int64_t>>& Index() const { return index_; }

protected:
    std::vector<AltarUpgradeDependencyVo> Parse(const Worksheet& worksheet) override;
    void OnDataReplaced() override;

private:
    HashMap<int, HashMap<int, std::int64_t>> index_;
};

}  // namespace game
