/*
 * Unboxes common boxes of the current room, all of them at the end of each wait or a single one on
 * request. Both ways walk a list of handles taken beforehand and look each doll up again just
 * before using it, so one that vanished during an earlier Unbox is skipped.
 */
#include "field/automation/AutoOpenBox.h"

#include "engine/di/Container.h"
#include "field/rooms/GridRoomController.h"
#include "field/units/UnitController.h"
#include "field/world/RootController.h"

namespace game {

AutoOpenBox::AutoOpenBox(std::string name) : AutoJob(std::move(name)) {}

void AutoOpenBox::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void AutoOpenBox::Construct(RootController& rootController, WindowManager* windowManager) {
    root_ = rootController.GetHandle<RootController>();
    if (windowManager != nullptr) windows_ = windowManager->GetHandle<WindowManager>();
}

namespace {
// Handles, because opening a box may replace other dolls of a full room.
std::vector<engine::Handle<UnitController>> UnitsOf(const GridRoomController& room) {
    std::vector<engine::Handle<UnitController>> units;
    for (UnitController* unit : room.UnitsOnFiled()) units.push_back(unit->GetHandle<UnitController>());
    return units;
}
}  // namespace

// CanAct is not overridden here, so open windows hold this job back but a dragged doll does not.
void AutoOpenBox::Act() {
    GridRoomController* room = CurrentRoom();
    if (room == nullptr) return;
    for (const auto& handle : UnitsOf(*room)) {
        UnitController* unit = handle.Get();
        if (unit != nullptr && unit->IsState(ECharacterState::InBox) && IsCanOpenBox(unit->GetBoxType())) unit->Unbox();
    }
}

// Acts at once, without consulting the timer or the window condition, and leaves the timer as it
// was. Does nothing when no common box is closed.
void AutoOpenBox::UnboxOneUnit() {
    GridRoomController* room = CurrentRoom();
    if (room == nullptr) return;
    for (const auto& handle : UnitsOf(*room)) {
        UnitController* unit = handle.Get();
        if (unit != nullptr && unit->IsState(ECharacterState::InBox) && IsCanOpenBox(unit->GetBoxType())) {
            unit->Unbox();
            return;
        }
    }
}

}  // namespace game
