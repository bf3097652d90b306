/*
 * Turns a stretch of absence into whole rounds of spawns plus a remainder. Run ends the countdowns
 * round by round, and the handler bound to them places the dolls during FinishAll, which shows as
 * a change in PlacedSpawns. The caller asks IsHeldByTutorial first, since Run does not check it.
 */
#include "field/spawning/SpawnCatchUp.h"

#include <algorithm>
#include <limits>

#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "field/services/ITutorialHooks.h"
#include "field/spawning/SpawnCountdowns.h"
#include "field/spawning/SpawnPlacement.h"
#include "foundation/math/Rounding.h"
#include "foundation/time/Timestamp.h"
#include "shell/save/SaveDataService.h"

namespace game {

namespace {
constexpr float kSmallestFloat = std::numeric_limits<float>::denorm_min();
}  // namespace

void SpawnCatchUp::Bind(ITutorialHooks* tutorials, SaveDataService* saveDataService, const engine::IClock* clock) {
    tutorials_ = tutorials;
    save_ = saveDataService;
    clock_ = clock;
}

double SpawnCatchUp::AbsenceSinceLastSave() const {
    if (!CanMeasureAbsence()) return 0.0;
    Timestamp lastSave;
    lastSave.Init(save_->LastSaveTimestamp());
    return TotalSeconds(lastSave.PlayerAbsenceTime(*clock_));
}

bool SpawnCatchUp::IsHeldByTutorial() const { return tutorials_ != nullptr && tutorials_->SomeTutorialIsLaunched(); }

double SpawnCatchUp::Run(double seconds, float target, SpawnCountdowns& countdowns, const SpawnPlacement& placement,
                         const std::function<bool()>& energyEmpty) const {
    // Halves round to the even count: 25 over a target of 10 gives 2 rounds and leaves 5, while 27
    // gives 3 and would leave -3, so the smallest positive float is answered.
    const int spawns = std::max(0, RoundHalfEvenToInt(static_cast<double>(static_cast<float>(seconds) / target)));
    int rounds = 0;
    for (; rounds < spawns && !energyEmpty(); ++rounds) {
        const int placedBefore = placement.PlacedSpawns();
        countdowns.FinishAll();
        // Nothing more can be placed: the rest of the absence owes nothing new.
        if (placement.PlacedSpawns() == placedBefore) {
            // The break skips the loop's own increment, so the fruitless round is counted here for
            // the log.
            ++rounds;
            break;
        }
    }
    if (rounds < spawns) {
        engine::log::Info(engine::text::Format(
            "[SpawnService] The time away gave {0} of {1} rounds of spawns; energy or space ran out", rounds, spawns));
    }
    // All planned rounds are deducted, even those that energy or space cut short.
    return std::max(seconds - static_cast<double>(spawns) * static_cast<double>(target),
                    static_cast<double>(kSmallestFloat));
}

}  // namespace game
