/*
 * Decides whether one doll may merge onto another and packs an allowed merge into a MergedData
 * record for the listeners of Merged.
 */
#include "field/merge/Mergeable.h"

namespace game {

void Mergeable::Init(const MergeNodeVo* node, const MergeChainVo* chain, engine::Handle<UnitController> owner) {
    node_ = node;
    chain_ = chain;
    owner_ = std::move(owner);
}

bool Mergeable::CanMerge(const Mergeable* other) const {
    if (other == nullptr || other == this) return false;
    if (!other->IsMergeble || !IsMergeble) return false;
    if (node_ == nullptr || other->node_ == nullptr || chain_ == nullptr) return false;
    // Chains are compared by address, so both dolls must have been given the same row.
    if (other->chain_ != chain_) return false;
    if (chain_->Last(node_->id)) return false;
    return node_->type == other->node_->type;
}

void Mergeable::Merge(Mergeable& other, float duration, engine::Ease easing) {
    // The rules are checked again here; a refused merge raises nothing.
    if (!CanMerge(&other)) return;
    MergedData data;
    data.source = owner_;
    data.destination = other.owner_;
    data.chain = chain_;
    data.duration = duration;
    data.easing = easing;
    data.sourceNode = node_;
    Merged.Invoke(data);
}

}  // namespace game
