#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "engine/json/Record.h"

namespace game {

// One world: up to three chains whose rooms a new world starts with. An
// empty second or third chain id means none.
struct WorldNodeVo {
    std::string id;
    std::string firstChainId;
    std::string secondChainId;
    std::string thirdChainId;
};

POPPET_RECORD(WorldNodeVo, id, firstChainId, secondChainId, thirdChainId)

// The worlds (worksheet "WorldNodes", key "Id").
class WorldNodeDatabase final : public AbstractDatabase<std::vector<WorldNodeVo>> {
public:
    std::string AssociatedWorksheet() const override { return "WorldNodes"; }
    std::string KeyColumn() const override { return "Id"; }
    std::vector<std::string> KnownColumns() const override { return {"Id", "FirstChain", "SecondChain", "ThirdChain"}; }

    // The first world with that id, or null.
    const WorldNodeVo* GetNodeById(std::string_view id) const;

protected:
    std::vector<WorldNodeVo> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
