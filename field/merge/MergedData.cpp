/*
 * Searches every node of the chain but the last for the source's id, so a match at index 1 gives
 * 2.
 */
#include "field/merge/MergedData.h"

namespace game {

int MergedData::NextNode() const {
    if (chain == nullptr || sourceNode == nullptr) return -1;
    const std::vector<std::string>& nodes = chain->nodes;
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        if (nodes[i] == sourceNode->id) return static_cast<int>(i) + 1;
    }
    return -1;
}

}  // namespace game
