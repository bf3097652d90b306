#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "engine/bignum/LargeNumber.h"
#include "engine/core/Color.h"

namespace game {

// One god. Its position in the table is the god number other parts use.
struct MetaCharacterVo {
    std::string id;
    // "Levels" steps level-prayPrice-skillPoints, split into three lists.
    std::vector<int> levels;
    std::vector<std::string> skills;
    std::vector<std::string> tiles;
    // The god's opening price.
    engine::LargeNumber price;
    std::vector<int> prayPrices;
    std::vector<int> skillPoints;
    int show = 0;
    std::vector<engine::Color> perfectionColors;
};

// The gods (worksheet "Meta", key "Character"), in the order they are listed everywhere.
class MetaCharacterDatabase final : public AbstractDatabase<std::vector<MetaCharacterVo>> {
public:
    std::string AssociatedWorksheet() const override { return "Meta"; }
    std::string KeyColumn() const override { return "Character"; }
    std::vector<std::string> KnownColumns() const override {
        return {"Character", "Levels", "Skills", "Tiles", "Price", "Show", "PerfectionColors"};
    }

    // The first god with that id, or null.
    const MetaCharacterVo* GetById(std::string_view id) const;
    // True when some god has that id.
    bool IsValidId(std::string_view id) const { return GetById(id) != nullptr; }

protected:
    std::vector<MetaCharacterVo> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
