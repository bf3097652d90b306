#pragma once

#include <functional>

namespace engine {
class IClock;
}

namespace game {

class ITutorialHooks;
class SaveDataService;
class SpawnCountdowns;
class SpawnPlacement;

// The time the game was away, caught up at the end of loading and after
// every pause: whole countdowns spawn at once while energy and space last,
// and what is left of the absence advances the countdowns.
class SpawnCatchUp {
public:
    // Takes the tutorials (no catch-up while one runs), the save service and
    // the clock (the absence since the last save); any may be none.
    void Bind(ITutorialHooks* tutorials, SaveDataService* saveDataService, const engine::IClock* clock);

    // Whether there is a save and a clock to measure the absence at load.
    bool CanMeasureAbsence() const { return save_ != nullptr && clock_ != nullptr; }
    // The seconds since the last save.
    double AbsenceSinceLastSave() const;
    // Whether a running tutorial holds the catch-up back.
    bool IsHeldByTutorial() const;
    // Spawns one round of every countdown for each countdown length the
    // absence covers, while `energyEmpty` says no and the rooms take dolls;
    // answers the seconds left to advance the countdowns by.
    double Run(double seconds, float target, SpawnCountdowns& countdowns, const SpawnPlacement& placement,
               const std::function<bool()>& energyEmpty) const;

private:
    ITutorialHooks* tutorials_ = nullptr;
    SaveDataService* save_ = nullptr;
    const engine::IClock* clock_ = nullptr;
};

}  // namespace game
