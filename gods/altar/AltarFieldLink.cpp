/*
 * Answers the altar's questions about the field from the income, spawner and unit services, with 0
 * standing in for a missing service.
 */
#include "gods/altar/AltarFieldLink.h"

#include "data/tables/merge/UnitDatabase.h"
#include "field/services/IIncomeReader.h"
#include "field/spawning/SpawnService.h"

#include <algorithm>

namespace game {

engine::LargeNumber AltarFieldLink::IncomePerSecond() const {
    return income_ != nullptr ? income_->IncomePerSecond() : engine::LargeNumber(0);
}

int AltarFieldLink::SpawnLevel() const {
    if (spawn_ == nullptr) return 0;
    // Uses the spawner's timer 0 and raises a negative level to 0, so -1 becomes 0.
    return std::max(0, spawn_->GetSpawnLevel(spawn_->TimerFor(0), true));
}

int AltarFieldLink::MaxUnitLevel() const {
    return units_ != nullptr ? static_cast<int>(units_->GetData().size()) : 0;
}

}  // namespace game
