#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"

namespace game {

// One altar tile: its income and cost at each level.
struct MetaTileVo {
    std::string id;
    std::vector<int> incomes;
    std::vector<int> costs;
};

// The altar tiles (worksheet "MetaTiles", key "Id").
class MetaTileDatabase final : public AbstractDatabase<std::vector<MetaTileVo>> {
public:
    std::string AssociatedWorksheet() const override { return "MetaTiles"; }
    std::string KeyColumn() const override { return "Id"; }
    std::vector<std::string> KnownColumns() const override { return {"Id", "Income", "Cost"}; }

    // The first tile with that id, or null.
    const MetaTileVo* GetById(std::string_view id) const;

protected:
    std::vector<MetaTileVo> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
