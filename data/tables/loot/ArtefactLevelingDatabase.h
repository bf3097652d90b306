#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "data/tables/enums/ELootIdType.h"

namespace game {

// The loot an artifact needs to rise from one level to the next: the
// quantities of its three loot slots.
struct ArtefactLevelingVo {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t z = 0;
};

// The levelling costs (worksheet "ArtefactLevelingDatabase", key "Level"):
// one row per level from 0 upwards, in sheet order; the key's values are
// not read, only the rows' order counts.
class ArtefactLevelingDatabase final : public AbstractDatabase<std::vector<ArtefactLevelingVo>> {
public:
    std::string AssociatedWorksheet() const override { return "ArtefactLevelingDatabase"; }
    std::string KeyColumn() const override { return "Level"; }
    std::vector<std::string> KnownColumns() const override { return {"Level", "x", "y", "z"}; }

    // The quantities of slots X, Y and Z (in this order) needed to rise from
    // the level; none, with a logged error, for a level without a row.
    std::optional<std::map<ELootIdType, std::uint32_t>> GetLootQuantityDictionary(int level) const;
    // Whether the level has a row; logs "Incorrect artefact level" when not.
    bool IsArtefactLevelCorrect(int level) const;
    // The number of rows.
    int LevelCount() const { return static_cast<int>(data.size()); }

protected:
    std::vector<ArtefactLevelingVo> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
