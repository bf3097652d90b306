#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "data/tables/enums/EMergeCategory.h"
#include "engine/json/Record.h"

namespace game {

// One merge node: a doll kind. Two dolls merge only when their nodes share a type.
struct MergeNodeVo {
    EMergeCategory category = EMergeCategory::Ghost;
    std::string id;
    int type = 0;
};

POPPET_RECORD(MergeNodeVo, category, id, type)

// The merge nodes (worksheet "MergeNodes", key "Id").
class MergeNodeDatabase final : public AbstractDatabase<std::vector<MergeNodeVo>> {
public:
    std::string AssociatedWorksheet() const override { return "MergeNodes"; }
    std::string KeyColumn() const override { return "Id"; }
    std::vector<std::string> KnownColumns() const override { return {"Id", "Category", "Type"}; }

    // The first node with that id, or null.
    const MergeNodeVo* GetNodeById(std::string_view id) const;
    // The first node of that category, or null.
    const MergeNodeVo* GetNodeByCategory(EMergeCategory category) const;

protected:
    std::vector<MergeNodeVo> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
