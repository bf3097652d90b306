#pragma once

#include <string>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "engine/bignum/LargeNumber.h"
#include "foundation/collections/HashMap.h"

namespace game {

// One god level: the value of each god at that level, by god id.
struct MetaCharacterLevelVo {
    int level = 0;
    HashMap<std::string, engine::LargeNumber> characters;
};

// The god levels (worksheet "MetaCharacterLevels", key "Level"): every column
// besides "Level" is a god id; its non-blank cells are large numbers in the
// exponent form. The number of rows is the highest god level.
class MetaCharacterLevelDatabase final : public AbstractDatabase<std::vector<MetaCharacterLevelVo>> {
public:
    std::string AssociatedWorksheet() const override { return "MetaCharacterLevels"; }
    std::string KeyColumn() const override { return "Level"; }
    std::vector<std::string> KnownColumns() const override { return {}; }

    // The first row of that level, or null.
    const MetaCharacterLevelVo* GetByLevel(int level) const;
    // The number of rows: the highest god level.
    int GetMaxLevel() const { return static_cast<int>(data.size()); }
    // True for a level at or above the highest one.
    bool IsMaxLevel(int level) const { return level >= GetMaxLevel(); }

protected:
    std::vector<MetaCharacterLevelVo> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
