#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "data/tables/enums/EMergeCategory.h"
#include "engine/json/Record.h"

namespace game {

// One merge chain: the merge nodes (doll ids) from its lowest level to its highest.
struct MergeChainVo {
    EMergeCategory category = EMergeCategory::Ghost;
    std::string id;
    std::vector<std::string> nodes;
    std::string startFrom;
    // The chains that follow this one; the first opens a room when this chain ends.
    std::vector<std::string> endWith;

    // True when nodeId is the chain's last node.
    bool Last(std::string_view nodeId) const { return !nodes.empty() && nodes.back() == nodeId; }
    // The node at a chain level, or an empty id outside the chain.
    const std::string& Get(int index) const;
};

POPPET_RECORD(MergeChainVo, category, id, nodes, startFrom, endWith)

// The merge chains (worksheet "MergeChains", key "Id").
class MergeChainDatabase final : public AbstractDatabase<std::vector<MergeChainVo>> {
public:
    std::string AssociatedWorksheet() const override { return "MergeChains"; }
    std::string KeyColumn() const override { return "Id"; }
    std::vector<std::string> KnownColumns() const override {
        return {"Id", "Category", "Nodes", "StartFrom", "EndWith"};
    }

    // The first chain of that category, or null.
    const MergeChainVo* GetChainByCategory(EMergeCategory category) const;
    // The first chain with that id, or null.
    const MergeChainVo* GetChainById(std::string_view id) const;

protected:
    std::vector<MergeChainVo> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
