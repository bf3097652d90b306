#pragma once

#include "economy/links/IRootController.h"
#include "economy/pause/IPauseIncomeWindow.h"
#include "data/remote/IRemoteValues.h"
#include "engine/bignum/LargeNumber.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "foundation/time/TimeSpan.h"
#include "foundation/time/Timestamp.h"

namespace game {

class PlayerEnergyRegenerator;
struct MergeSettings;

// Turns the application's pause and resume into GamePausedSignal and
// GameUnpausedSignal, holds energy regeneration still while the game is in
// the background and catches it up afterwards, and after a long enough
// absence offers its offline income through the offline-income window.
// Boosters, game events and the field catch their timers up on the resume
// signal. A resume is handled only after a pause, and is handled fully even
// while the offline-income window is still open: only the offer, which is
// already on screen, is not made again.
class PauseGameHandler : public engine::Object {
public:
    PauseGameHandler();

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the game settings (the longest paid absence; none: nothing is
    // paid), the signal bus, the offline-income window, the field's root
    // (the income), the energy regenerator (each may be none), the UTC
    // clock and the remote tunables (none: the game's remote configuration).
    void Construct(const MergeSettings* gameSettings, engine::SignalBus& signalBus,
                   IPauseIncomeWindow* offlineIncome, IRootController* rootController,
                   PlayerEnergyRegenerator* playerEnergyRegenerator, const engine::IClock& clock,
                   const IRemoteValues* remoteValues);

    // The gold per second of the idle dolls now.
    engine::LargeNumber IncomePerSecond() const;
    // The time since the last pause (or since the start).
    TimeSpan GetOfflineTime() const;
    // Called by the application: true when it goes to the background,
    // false when it comes back. Calls before the object starts are ignored.
    void OnApplicationPause(bool pauseStatus);
    // Offers the offline income of an absence when it is long enough.
    void OfferOfflineIncome(TimeSpan absence);

protected:
    void Start() override;

private:
    void Pause();
    void Resume();

    const MergeSettings* settings_ = nullptr;
    engine::SignalBus* bus_ = nullptr;
    IPauseIncomeWindow* offlineIncome_ = nullptr;
    IRootController* root_ = nullptr;
    PlayerEnergyRegenerator* regenerator_ = nullptr;
    const engine::IClock* clock_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    Timestamp pauseTimestamp_;
    bool firstLaunch_ = true;
    bool paused_ = false;
};

}  // namespace game
