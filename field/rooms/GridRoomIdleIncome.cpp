/*
 * Taps the dolls of a room one after another in random order, with a random pause after each tap.
 * Starting a wave fills a shared list of handles and sets the longest pause; the routine then
 * draws from that list until it is empty. RemoveUnit also takes dolls out of the list, so the
 * routine reads its size afresh after each pause.
 */
#include "engine/random/Random.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "field/core/FieldSettings.h"
#include "field/rooms/GridRoomController.h"
#include "field/units/UnitController.h"

// The idle-income wave: every doll of the room tapped once, in random order,
// spread over the income settings' wave delay.
namespace game {

void GridRoomController::StartIdleIncome() {
    idleIncomeUnits_.clear();
    for (const RoomModel::Entry& entry : model_.Entries()) idleIncomeUnits_.push_back(entry.unit);
    if (idleIncomeUnits_.empty()) return;
    const int delay = FieldSettings::Income(FieldSettings::Or(mergeSettings_)).incomeWaveDelay;
    // A delay of 10 over 5 dolls gives 2, so each pause lasts between 1 and 2 seconds.
    idleIncomeDelay_ = static_cast<float>(delay) / static_cast<float>(idleIncomeUnits_.size());
    engine::StartRoutine(*this, IdleIncomeWave());
}

engine::Routine GridRoomController::IdleIncomeWave() {
    while (!idleIncomeUnits_.empty()) {
        const int index = random_->Range(0, static_cast<int>(idleIncomeUnits_.size()));
        const engine::Handle<UnitController> picked = idleIncomeUnits_[static_cast<std::size_t>(index)];
        // The entry goes before the tap, so the index is no longer needed if the tap changes the
        // list.
        idleIncomeUnits_.erase(idleIncomeUnits_.begin() + index);
        if (UnitController* unit = picked.Get()) unit->AutoTap();
        const float delay = idleIncomeDelay_;
        co_await engine::WaitForSeconds(static_cast<double>(random_->Range(delay / 2.0f, delay)));
    }
}

}  // namespace game
