/*
 * Answers questions about the dolls on screen, and adds or removes them, by finding the current
 * room afresh on each call. The path runs from the root through its world to the room, and a break
 * anywhere on it turns the call into a plain no, a zero or no action. Income takes a separate path
 * through its own controller and needs no room. Nothing found is kept between calls, so a rebuilt
 * world is picked up by the next call.
 */
#include "field/world/GoodsRootLink.h"

#include "field/income/IncomeController.h"
#include "field/rooms/GridRoomController.h"
#include "field/rooms/SpawnUnitContext.h"
#include "field/units/UnitController.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"

#include <algorithm>

namespace game {
namespace {

// An open doll of the level, placed by the room in a free cell of its choice.
SpawnUnitContext OpenDoll(int level) { return SpawnUnitContext(level, {}, EBoxType::None, false); }

}  // namespace

// Both are held as handles rather than pointers, so a call made after either object is gone finds
// null and takes its fallback.
GoodsRootLink::GoodsRootLink(RootController& root, IncomeController& income)
    : root_(root.GetHandle<RootController>()), income_(income.GetHandle<IncomeController>()) {}

GridRoomController* GoodsRootLink::CurrentRoom() const {
    const RootController* root = root_.Get();
    const WorldController* world = root != nullptr ? root->GetWorldController() : nullptr;
    return world != nullptr ? world->CurrentRoom() : nullptr;
}

engine::LargeNumber GoodsRootLink::GetIncomeOverTime(int seconds, std::optional<engine::LargeNumber> minimum,
                                                     std::optional<engine::LargeNumber> maximum) const {
    // The bounds go to the controller unchanged; the code below runs only when the controller is
    // gone.
    if (const IncomeController* income = income_.Get()) return income->GetIncomeOverTime(seconds, minimum, maximum);
    engine::LargeNumber perSecond;
    if (minimum && perSecond < *minimum) perSecond = *minimum;
    // Applied after the minimum, so the maximum wins if the two cross. The bounds limit the rate,
    // not the total: with a minimum of 2 and 60 seconds the result is 120.
    if (maximum && *maximum < perSecond) perSecond = *maximum;
    return perSecond * engine::LargeNumber(seconds);
}

int GoodsRootLink::IdleUnitCount(int level) const {
    const GridRoomController* room = CurrentRoom();
    if (room == nullptr) return 0;
    int count = 0;
    room->ForEachUnit([level, &count](const UnitController& unit) {
        // Both conditions must hold, so a doll of the level in any other state, such as one being
        // dragged, is not counted.
        if (unit.GetLevel() == level && unit.IsState(ECharacterState::Idle)) ++count;
    });
    return count;
}

bool GoodsRootLink::CanAddUnit() const {
    const GridRoomController* room = CurrentRoom();
    return room != nullptr && room->CanAddUnit();
}

bool GoodsRootLink::SpawnUnit(int level) {
    GridRoomController* room = CurrentRoom();
    // The room returns a handle to the doll; success means that the doll is alive, not merely that
    // the call was made.
    return room != nullptr && room->SpawnUnit(OpenDoll(level)).Alive();
}

bool GoodsRootLink::TrySpawnOrUpgradeUnit(int level) {
    GridRoomController* room = CurrentRoom();
    return room != nullptr && room->TrySpawnOrUpgradeUnit(OpenDoll(level));
}

bool GoodsRootLink::CanUpgradeUnitTo(int level) const {
    const GridRoomController* room = CurrentRoom();
    return room != nullptr && room->CanUpgradeUnitTo(level);
}

bool GoodsRootLink::DeleteFirstUnitOfLevel(int level) {
    GridRoomController* room = CurrentRoom();
    if (room == nullptr) return false;
    // The walk may meet empty entries, hence the null test. It ends at the first deletion, so it
    // never goes on over a room that has just lost a doll; with three dolls of the level, two
    // remain.
    for (UnitController* unit : room->UnitsOnFiled()) {
        if (unit != nullptr && unit->GetLevel() == level) {
            room->DeleteUnit(*unit);
            return true;
        }
    }
    return false;
}

}  // namespace game
