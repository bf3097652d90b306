#include "field/spawning/SpawnService.h"

#include <algorithm>
#include <limits>

#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "field/services/ITutorialHooks.h"
#include "foundation/math/Rounding.h"
#include "foundation/time/Timestamp.h"
#include "shell/save/SaveDataService.h"

// The time the game was away, caught up at the end of loading and after
// every pause: whole countdowns spawn at once while energy and space last.
namespace game {

namespace {
constexpr float kSmallestFloat = std::numeric_limits<float>::denorm_min();
}  // namespace

void SpawnService::SpawnOfflineUnits(double seconds) {
    if (_isTimerAdStoped || _isTimerStoped || IsEnergyEmpty()) return;
    if (tutorials_ != nullptr && tutorials_->SomeTutorialIsLaunched()) return;
    if (!(seconds > 0.0)) return;
    const float target = TargetPoints();
    const int spawns = std::max(0, RoundHalfEvenToInt(static_cast<double>(static_cast<float>(seconds) / target)));
    int rounds = 0;
    for (; rounds < spawns && !IsEnergyEmpty(); ++rounds) {
        const int placedBefore = placedSpawns_;
        for (std::size_t i = 0; i < _timers.size(); ++i) _timers[i]->timer.SetFinished();
        // Nothing more can be placed: the rest of the absence owes nothing new.
        if (placedSpawns_ == placedBefore) {
            ++rounds;
            break;
        }
    }
    if (rounds < spawns) {
        engine::log::Info(engine::text::Format(
            "[SpawnService] The time away gave {0} of {1} rounds of spawns; energy or space ran out", rounds, spawns));
    }
    const double rest = std::max(seconds - static_cast<double>(spawns) * static_cast<double>(target),
                                 static_cast<double>(kSmallestFloat));
    UpdateTimers(rest);
}

void SpawnService::OnLoadComplete() {
    if (save_ != nullptr && clock_ != nullptr) {
        Timestamp lastSave;
        lastSave.Init(save_->LastSaveTimestamp());
        SpawnOfflineUnits(TotalSeconds(lastSave.PlayerAbsenceTime(*clock_)));
    }
    autoTapFinished_ = _autoTapTimer->TimerFinished.Subscribe([this] { OnAutoTapTimerFinished(); });
    _autoTapTimer->Init(_autoTapSeconds);
    _autoTapSeconds = Sum(EBoosterType::SpawnAutoTap);
    _autoTapTimer->SetFinished();
    Initialize();
    RefreshBetterGiftChance();
}

}  // namespace game
