#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "engine/json/Record.h"
#include "foundation/ranges/FloatRange.h"

namespace game {

// One doll kind as the field places it: its id, its merge node and the
// pause between its idle animations.
struct UnitVo {
    std::string id;
    std::string mergeNodeId;
    FloatRange behaviourPauseRange;
};

POPPET_RECORD(UnitVo, id, mergeNodeId, behaviourPauseRange)

// The dolls (worksheet "Units", key "Id"); a row's merge node is its own id.
class UnitDatabase final : public AbstractDatabase<std::vector<UnitVo>> {
public:
    std::string AssociatedWorksheet() const override { return "Units"; }
    std::string KeyColumn() const override { return "Id"; }
    std::vector<std::string> KnownColumns() const override { return {"Id", "BehaviourPauseRange"}; }

    // The first doll whose merge node is that id, or null.
    const UnitVo* GetNodeByMergeId(std::string_view id) const;
    // The first doll with that id, or null.
    const UnitVo* GetNodeById(std::string_view id) const;

protected:
    std::vector<UnitVo> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
