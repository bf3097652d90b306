#pragma once

#include "data/tables/merge/MergeChainDatabase.h"
#include "data/tables/merge/MergeNodeDatabase.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

namespace game {

class UnitController;

// One merge, as the merge signals carry it: the dragged doll (the source),
// the doll it is dropped on (the destination), the chain they merge along and
// how the source flies onto the destination. Row pointers point into the
// game's tables.
struct MergedData {
    engine::Handle<UnitController> source;
    engine::Handle<UnitController> destination;
    const MergeChainVo* chain = nullptr;
    float duration = 0.0f;
    engine::Ease easing = engine::Ease::Linear;
    // The source's node when the merge began.
    const MergeNodeVo* sourceNode = nullptr;

    // The index in the chain of the node that follows the source's node; -1
    // when the source's node is the chain's last or is not in it.
    int NextNode() const;
};

}  // namespace game
