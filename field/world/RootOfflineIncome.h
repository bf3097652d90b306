#pragma once

#include <cstdint>

#include "engine/signal/Connection.h"
#include "foundation/time/Timestamp.h"

namespace engine {
class IClock;
}

namespace game {

class IIncomeReader;
class IOfflineIncomeWindow;
class IRemoteValues;
class ProgressManager;
struct MergeSettings;

// The income of the player's absence: measured from the last save, offered
// in the offline income window when the absence is at least the remote
// "offline_bonus_min_interval" and the reward, bounded by the settings'
// longest absence, is above zero.
class RootOfflineIncome {
public:
    // Takes the clock, the window, the income, the progress and the
    // settings and remote values (either may be none).
    void Bind(const engine::IClock& clock, IOfflineIncomeWindow& window, IIncomeReader& income,
              ProgressManager& progress, const MergeSettings* mergeSettings, const IRemoteValues* remoteValues);
    // The moment of the last save, in ticks.
    void SetLastSave(std::int64_t ticks) { timestamp_.Init(ticks); }

    // The time since the last save.
    TimeSpan Absence() const;
    // The absence is shorter than the remote "offline_bonus_min_interval".
    bool NotMuchTimeHasPassed() const;
    // Offers the income of the absence (see the class).
    void OpenWindow();
    // Stops listening to the window.
    void Disconnect() { offlineClosed_.Disconnect(); }

private:
    const engine::IClock* clock_ = nullptr;
    IOfflineIncomeWindow* window_ = nullptr;
    IIncomeReader* income_ = nullptr;
    ProgressManager* progress_ = nullptr;
    const MergeSettings* mergeSettings_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    Timestamp timestamp_;
    engine::Connection offlineClosed_;
};

}  // namespace game
