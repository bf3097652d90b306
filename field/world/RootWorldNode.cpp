/*
 * Decides which world node the root's record carries and always returns a record that holds a
 * world. The starting world is looked up in both cases, because a saved game may need it as a
 * replacement. A saved world is then checked against the tables and its node overwritten if it
 * does not fit, while a new game gets a fresh world built on the starting node.
 */
#include "field/world/RootWorldNode.h"

#include "data/tables/merge/WorldChainDatabase.h"
#include "data/tables/merge/WorldNodeDatabase.h"
#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "field/world/WorldData.h"

namespace game {

void RootWorldNode::Bind(const WorldNodeDatabase& worldNodes, const WorldChainDatabase& worldChain) {
    worldNodes_ = &worldNodes;
    worldChain_ = &worldChain;
}

std::shared_ptr<RootData> RootWorldNode::Load(std::optional<RootData> section, const std::string& worldNodeId) const {
    std::string id = worldNodeId;
    // An explicit id wins; the chain is consulted only for an empty one, and only if its table is
    // present.
    if (id.empty() && worldChain_->Get() != nullptr) id = worldChain_->Get()->First();
    const WorldNodeVo* newGameNode = worldNodes_->GetNodeById(id);
    // A section without a world counts as a new game.
    if (section && section->currentWorld) {
        auto data = std::make_shared<RootData>(std::move(*section));
        Repair(data->currentWorld->node, newGameNode);
        return data;
    }
    auto data = std::make_shared<RootData>();
    auto world = std::make_shared<WorldData>();
    if (newGameNode != nullptr) {
        world->node = *newGameNode;
    } else {
        // Only logged: the new world is still returned, with a default node, so callers need no
        // null check.
        engine::log::Error("[RootController][Load] No world \"" + id + "\" to start a new game in");
    }
    data->currentWorld.Reset(world);
    return data;
}

// Changes the node in place and leaves the rest of the saved world, including its rooms, as it
// was.
void RootWorldNode::Repair(WorldNodeVo& saved, const WorldNodeVo* newGameNode) const {
    if (const WorldNodeVo* row = worldNodes_->GetNodeById(saved.id)) {
        // Only the three chain ids are compared; a difference in another field alone leaves the
        // saved node untouched.
        if (row->firstChainId == saved.firstChainId && row->secondChainId == saved.secondChainId &&
            row->thirdChainId == saved.thirdChainId) {
            return;
        }
        engine::json::ReportRepair(engine::log::Level::Warning,
                                   "[RootController][Load] The saved world \"" + saved.id +
                                       "\" (field currentWorld.node) names other chains than its row; the row's "
                                       "chains are played");
        // The whole node is copied, not just the chains. It follows the report, which quotes the
        // saved values.
        saved = *row;
        return;
    }
    // With no replacement available the unknown node stays as saved.
    if (newGameNode == nullptr) {
        engine::log::Error("[RootController][Load] The saved world \"" + saved.id +
                           "\" is unknown and there is no world to play instead");
        return;
    }
    engine::json::ReportRepair(engine::log::Level::Error,
                               "[RootController][Load] The saved world \"" + saved.id +
                                   "\" (field currentWorld.node) is not a world of the game; the world \"" +
                                   newGameNode->id + "\" is played with the saved rooms that fit it");
    // Comes after the report because the copy overwrites the saved id that the message names.
    saved = *newGameNode;
}

}  // namespace game
