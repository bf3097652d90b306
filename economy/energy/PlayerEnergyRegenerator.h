#pragma once

#include "economy/energy/EnergySaveData.h"
#include "economy/energy/EnergyServiceSettings.h"
#include "data/remote/IRemoteValues.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "engine/time/Clock.h"
#include "foundation/time/Timer.h"

#include <cstdint>

namespace game {

class PlayerEnergy;

// Brings energy back by itself: one regeneration every span (90 seconds,
// 9 minutes in minimum-energy mode) while the energy is below its maximum,
// and the time spent away caught up at load and on resume. The moment of
// the next regeneration is kept in the loaded energy record; it is started
// afresh whenever the energy falls below its maximum, so a countdown that
// stood still while the energy was full never pays for that time later.
class PlayerEnergyRegenerator : public engine::Object {
public:
    PlayerEnergyRegenerator();

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the energy, the UTC clock and the remote tunables (none: the
    // game's remote configuration).
    void Construct(PlayerEnergy& playerEnergy, const engine::IClock& clock, const IRemoteValues* remoteValues);

    // Takes the energy record and the settings, schedules the first
    // regeneration on the first launch, and catches up the time away.
    void Initialize(energy::data::PlayerEnergy& playerEnergySaveData, const EnergyServiceSettings& settings,
                    bool isFirstLaunch);
    // Adds the regenerations due since the saved moment and schedules the next.
    void Regenerate();
    // Switches the fixed-step countdown on.
    void Enable() { enabled_ = true; }
    // Switches the fixed-step countdown off.
    void Disable() { enabled_ = false; }
    // Whether the fixed-step countdown runs.
    bool IsEnabled() const { return enabled_; }
    // The span between two regenerations, in ticks.
    std::int64_t RegenerationSpan() const;
    // The energy one regeneration adds, "regeneration_value".
    std::int32_t GetRegenerationValue() const;
    // One fixed step of delta seconds, as the frame loop runs it while enabled.
    void FixedStep(double delta);
    // The countdown to the next regeneration.
    const Timer& GetTimer() const { return timer_; }

    // The energy record must be written.
    engine::Event<> OnDataChanged;
    // The countdown moved, or stands full.
    engine::Event<PlayerEnergyRegenerator&, const Timer&> TimerUpdated;

protected:
    void FixedUpdate(const engine::FrameTime& time) override;

private:
    void InitTimer(std::int64_t spanTicks);
    void OnTimerFinished();
    void OnEnergyValueChanged();
    void RestartWhenNoLongerFull();
    void ScheduleNext(std::int64_t inTicks);

    PlayerEnergy* energy_ = nullptr;
    const engine::IClock* clock_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    EnergyServiceSettings settings_;
    energy::data::PlayerEnergy* record_ = nullptr;
    Timer timer_;
    bool enabled_ = true;
    bool wasFull_ = false;
    // The timer stands at a whole span while the energy is full.
    bool heldFull_ = false;
    engine::Connection timerFinished_;
    engine::Connection energyChanged_;
    engine::Connection maxChanged_;
};

}  // namespace game
