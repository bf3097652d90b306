#pragma once

#include <memory>
#include <optional>
#include <string>

#include "field/world/RootData.h"

namespace game {

class WorldChainDatabase;
class WorldNodeDatabase;
struct WorldNodeVo;

// Which world the root plays: for a new game the world asked for (or the
// first of the world chain), for a saved game the saved world, its node
// repaired against the game's data.
class RootWorldNode {
public:
    void Bind(const WorldNodeDatabase& worldNodes, const WorldChainDatabase& worldChain);

    // The root's record from the saved section (none: a new game in the
    // world `worldNodeId`, empty for the first of the world chain).
    std::shared_ptr<RootData> Load(std::optional<RootData> section, const std::string& worldNodeId) const;

private:
    // Replaces a saved world node that does not match the game's data: by its
    // row when the id is known, else by the world a new game starts in.
    void Repair(WorldNodeVo& saved, const WorldNodeVo* newGameNode) const;

    const WorldNodeDatabase* worldNodes_ = nullptr;
    const WorldChainDatabase* worldChain_ = nullptr;
};

}  // namespace game
