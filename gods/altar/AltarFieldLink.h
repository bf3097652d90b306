#pragma once

#include "gods/altar/IAltarField.h"

namespace game {

class IIncomeReader;
class SpawnService;
class UnitDatabase;

// The altar's view of the merge field: the income and the spawner's level.
// Either service may be missing (no income yet, no spawner).
class AltarFieldLink final : public IAltarField {
public:
    AltarFieldLink(const IIncomeReader* income, const SpawnService* spawn, const UnitDatabase* units)
        : income_(income), spawn_(spawn), units_(units) {}

    engine::LargeNumber IncomePerSecond() const override;
    int SpawnLevel() const override;
    int MaxUnitLevel() const override;

private:
    const IIncomeReader* income_;
    const SpawnService* spawn_;
    const UnitDatabase* units_;
};

}  // namespace game
