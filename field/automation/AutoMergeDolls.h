#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "field/automation/AutoJob.h"
#include "field/input/MoveManager.h"

namespace game {

class UnitController;

// Merges, once per period, one pair of equal dolls of the room on screen:
// the newer of the two (the one the job saw later) flies onto the older.
// Only open dolls that are neither held, in flight nor hidden take part, and
// nothing happens while the player drags a doll of the room.
class AutoMergeDolls : public AutoJob {
public:
    static constexpr float kDefaultMergeAnimationDuration = 1.0f;

    explicit AutoMergeDolls(std::string name = "AutoMergeDolls");

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the touch router and the window manager (when bound) and the root.
    void Construct(MoveManager* moveManager, WindowManager* windowManager, RootController& rootController);

    // Sets the period and the seconds of a merge's flight.
    void SetSettings(float responseFrequency, float mergeAnimationDuration);
    // Merges, in one pass, every pair it can make: each doll with the first
    // later-unused equal doll.
    void MergeAllUnits();
    // Whether a doll may take part in an automatic merge.
    static bool IsPickable(const UnitController& unit);

    // The flight of the newer doll onto the older.
    float mergeAnimationDuration = kDefaultMergeAnimationDuration;
    engine::Ease mergeAnimationEasing = engine::Ease::Linear;

    // The dolls the job knows, oldest first.
    const std::vector<engine::Handle<UnitController>>& KnownUnits() const { return known_; }

protected:
    bool CanAct() const override;
    void Act() override;
    void OnEnable() override;

private:
    void Remember(const std::vector<UnitController*>& units);
    void Forget(const UnitController& unit);
    // The position in the known list; the list's end when unknown.
    std::size_t AgeOf(const UnitController& unit) const;

    engine::Handle<MoveManager> moves_;
    std::vector<engine::Handle<UnitController>> known_;
};

}  // namespace game
