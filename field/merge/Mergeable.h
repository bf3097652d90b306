#pragma once

#include "data/tables/merge/MergeChainDatabase.h"
#include "data/tables/merge/MergeNodeDatabase.h"
#include "engine/core/Handle.h"
#include "engine/signal/Event.h"
#include "engine/tween/Ease.h"
#include "field/merge/MergedData.h"

namespace game {

class UnitController;

// A doll's merge part: it knows the doll's node in its room's merge chain and
// decides whether two dolls may merge. Starting a merge raises Merged with the
// merge record; the doll and its room carry the merge out.
class Mergeable {
public:
    // Raised when this doll starts a merge as its source.
    engine::Event<const MergedData&> Merged;
    // Raised for a source on its chain's last node; the merge rules never get there.
    engine::Event<const MergedData&> MergeChainEnded;

    // Whether the doll takes part in merges now; the doll's states set it.
    bool IsMergeble = false;

    // Takes the doll's node, its room's chain and the doll it belongs to.
    void Init(const MergeNodeVo* node, const MergeChainVo* chain, engine::Handle<UnitController> owner);

    const MergeNodeVo* Data() const { return node_; }
    const MergeChainVo* Chain() const { return chain_; }
    const engine::Handle<UnitController>& Owner() const { return owner_; }

    // True when this doll may merge onto the other: another doll, both taking
    // part in merges, on the same chain, this one not on the chain's last
    // node, and both nodes of the same type.
    bool CanMerge(const Mergeable* other) const;
    // Starts a merge with this doll as the source when CanMerge allows it.
    void Merge(Mergeable& other, float duration, engine::Ease easing);

private:
    const MergeNodeVo* node_ = nullptr;
    const MergeChainVo* chain_ = nullptr;
    engine::Handle<UnitController> owner_;
};

}  // namespace game
