/*
 * Pairs equal dolls of the current room and starts their merges, either one pair per wait or all
 * pairs in one call. The periodic path keeps known_, a list of handles in the order the job first
 * saw the dolls, and uses the positions in it to decide which doll moves. OnEnable refills that
 * list and Act extends it before choosing, so the dolls it compares have a position.
 */
#include "field/automation/AutoMergeDolls.h"

#include <algorithm>
#include <set>

#include "engine/di/Container.h"
#include "field/rooms/GridRoomController.h"
#include "field/units/UnitController.h"
#include "field/world/RootController.h"

namespace game {

AutoMergeDolls::AutoMergeDolls(std::string name) : AutoJob(std::move(name)) {}

void AutoMergeDolls::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void AutoMergeDolls::Construct(MoveManager* moveManager, WindowManager* windowManager, RootController& rootController) {
    if (moveManager != nullptr) moves_ = moveManager->GetHandle<MoveManager>();
    if (windowManager != nullptr) windows_ = windowManager->GetHandle<WindowManager>();
    root_ = rootController.GetHandle<RootController>();
}

// Hides the base version, which is not virtual: a call through an AutoJob reference changes the
// period alone.
void AutoMergeDolls::SetSettings(float responseFrequency, float duration) {
    AutoJob::SetSettings(responseFrequency);
    mergeAnimationDuration = duration;
}

bool AutoMergeDolls::IsPickable(const UnitController& unit) {
    return unit.IsState(ECharacterState::Idle) && !unit.IsInFlight() && !unit.IsDragged() && unit.IsRevealed();
}

// Order seen before the job was switched off is discarded; the dolls now in the room count as seen
// in room order.
void AutoMergeDolls::OnEnable() {
    known_.clear();
    if (const GridRoomController* room = CurrentRoom()) Remember(room->UnitsOnFiled());
}

bool AutoMergeDolls::CanAct() const {
    if (!AutoJob::CanAct()) return false;
    const GridRoomController* room = CurrentRoom();
    return room != nullptr && !room->IsAnyUnitDragged();
}

void AutoMergeDolls::Remember(const std::vector<UnitController*>& units) {
    known_.erase(std::remove_if(known_.begin(), known_.end(), [](const auto& handle) { return !handle.Alive(); }),
                 known_.end());
    for (UnitController* unit : units) {
        // An age equal to the list's size means the doll is unknown. New dolls go to the end, so a
        // lower index always means seen earlier.
        if (AgeOf(*unit) == known_.size()) known_.push_back(unit->GetHandle<UnitController>());
    }
}

std::size_t AutoMergeDolls::AgeOf(const UnitController& unit) const {
    for (std::size_t i = 0; i < known_.size(); ++i) {
        if (known_[i].Get() == &unit) return i;
    }
    return known_.size();
}

void AutoMergeDolls::Forget(const UnitController& unit) {
    known_.erase(std::remove_if(known_.begin(), known_.end(),
                                [&unit](const auto& handle) { return handle.Get() == &unit; }),
                 known_.end());
}

void AutoMergeDolls::Act() {
    GridRoomController* room = CurrentRoom();
    if (room == nullptr) return;
    const std::vector<UnitController*> units = room->UnitsOnFiled();
    Remember(units);
    for (UnitController* a : units) {
        if (!IsPickable(*a)) continue;
        const auto partner = std::find_if(units.begin(), units.end(), [a](const UnitController* b) {
            return b != a && IsPickable(*b) && b->GetLevel() == a->GetLevel();
        });
        if (partner == units.end()) continue;
        UnitController* b = *partner;
        // Room order does not decide who moves. If known_ holds X at 0 and Y at 2 while the room
        // lists Y first, a is Y and b is X; 2 <= 0 fails, so X is the older and Y merges onto it.
        UnitController* older = AgeOf(*a) <= AgeOf(*b) ? a : b;
        UnitController* newer = older == a ? b : a;
        // Both leave the list before the merge. One that is still in the room at the next Act is
        // added again at the end, as the newest.
        Forget(*a);
        Forget(*b);
        newer->GetMergeable().Merge(older->GetMergeable(), mergeAnimationDuration, mergeAnimationEasing);
        return;
    }
}

// Goes by room order instead of known_, and checks neither the timer nor CanAct. Of three equal
// pickable dolls the second merges onto the first and the third is left over, because used keeps a
// doll from joining two pairs.
void AutoMergeDolls::MergeAllUnits() {
    GridRoomController* room = CurrentRoom();
    if (room == nullptr) return;
    // Handles let the loops notice a doll that disappears during an earlier merge.
    std::vector<engine::Handle<UnitController>> units;
    for (UnitController* unit : room->UnitsOnFiled()) units.push_back(unit->GetHandle<UnitController>());
    std::set<const UnitController*> used;
    for (const auto& handleA : units) {
        UnitController* a = handleA.Get();
        if (a == nullptr || used.contains(a) || !IsPickable(*a)) continue;
        for (const auto& handleB : units) {
            UnitController* b = handleB.Get();
            if (b == nullptr || b == a || used.contains(b) || !IsPickable(*b) || b->GetLevel() != a->GetLevel()) {
                continue;
            }
            used.insert(a);
            used.insert(b);
            b->GetMergeable().Merge(a->GetMergeable(), mergeAnimationDuration, mergeAnimationEasing);
            break;
        }
    }
}

}  // namespace game
