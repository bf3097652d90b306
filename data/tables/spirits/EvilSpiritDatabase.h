#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"

namespace game {

// One type of evil spirit: from which unlocked doll level it may come and
// whether, and how often, it comes as a boss.
struct EvilSpiritVo {
    int id = 0;
    // The highest unlocked doll level must be at least this.
    int minUnitLevel = 0;
    // Links the row, the spirit's pictures and sounds, and the save.
    std::string typeId;
    bool isBossVersionEnabled = false;
    // A percentage, 0 to 100.
    float bossChance = 0.0f;
};

// The evil spirit types (worksheet "Monsters", key "Id"), in sheet order. A
// row whose id is not a whole number is skipped.
class EvilSpiritDatabase final : public AbstractDatabase<std::vector<EvilSpiritVo>> {
public:
    std::string AssociatedWorksheet() const override { return "Monsters"; }
    std::string KeyColumn() const override { return "Id"; }
    std::vector<std::string> KnownColumns() const override {
        return {"Id", "MinUnitLevel", "TypeId", "IsBossVersionEnabled", "BossChance"};
    }

    // The first row with the id, or null.
    const EvilSpiritVo* GetById(int id) const;
    bool TryGetById(int id, EvilSpiritVo& row) const;
    // The first row with the type id (exact text), or null.
    const EvilSpiritVo* GetByTypeId(std::string_view typeId) const;
    bool TryGetTypeId(std::string_view typeId, EvilSpiritVo& row) const;

    // Replaces the rows (tests and tools).
    void SetRows(std::vector<EvilSpiritVo> rows) { data = std::move(rows); }

protected:
    std::vector<EvilSpiritVo> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
