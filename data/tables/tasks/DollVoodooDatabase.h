#pragma once

#include <string>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"

namespace game {

// The voodoo-doll boost of one doll level.
struct DollVoodooData {
    int level = 0;
    int boostTime = 0;
    int reducingTime = 0;
};

// The voodoo-doll boosts (worksheet "DollVoodoo", key "LevelUnit"; the level
// is read from the key column like any other cell).
class DollVoodooDatabase final : public AbstractDatabase<std::vector<DollVoodooData>> {
public:
    std::string AssociatedWorksheet() const override { return "DollVoodoo"; }
    std::string KeyColumn() const override { return "LevelUnit"; }
    std::vector<std::string> KnownColumns() const override { return {"LevelUnit", "BoostTime", "ReducingTimeOn"}; }

protected:
    std::vector<DollVoodooData> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
