#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"

namespace game {

// The order in which the worlds follow one another.
struct WorldChainVo {
    std::string id;
    std::vector<std::string> nodes;

    // The world a new game starts in (empty when the chain has none).
    const std::string& First() const;
    // True when nodeId is the last world.
    bool IsLast(std::string_view nodeId) const { return !nodes.empty() && nodes.back() == nodeId; }
};

// The world chain (worksheet "WorldChain", key "Id"): a single record, that
// of the last row; none for a worksheet without rows.
class WorldChainDatabase final : public AbstractDatabase<std::optional<WorldChainVo>> {
public:
    std::string AssociatedWorksheet() const override { return "WorldChain"; }
    std::string KeyColumn() const override { return "Id"; }
    std::vector<std::string> KnownColumns() const override { return {"Id", "Nodes"}; }

    // The chain record, or null when the table is empty.
    const WorldChainVo* Get() const { return data ? &*data : nullptr; }

protected:
    std::optional<WorldChainVo> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
