/*
 * Keeps the energy count and its maximum, and mirrors the count into the save record. Initialize
 * sets the maximum first and then the energy, either granted or restored from the record. Later
 * changes go through the add and spend methods, which store the count before raising their events,
 * so a listener that saves finds the new value. Booster signals recompute the maximum from the
 * base and leave the energy itself alone.
 */
#include "economy/energy/PlayerEnergy.h"

#include "data/remote/RemoteConfigConst.h"
#include "economy/analytics/EnergyOfPlayerIsOver.h"
#include "economy/boosters/Booster.h"
#include "economy/boosters/BoosterService.h"
#include "data/remote/RemoteRead.h"
#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "foundation/analytics/AnalyticsSignal.h"
#include "foundation/ranges/SumFunctions.h"
#include "economy/boosters/BoostChangedSignal.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

// The most energy the player can hold: far more than any reward or purchase
// gives, far from the end of the count's range.
constexpr std::int64_t kMost = 100'000'000;

// Clamps while the value is still 64-bit, because narrowing first could wrap it: 5,000,000,000
// becomes 100,000,000, and -5 becomes 0.
std::int32_t ToCount(std::int64_t value) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, kMost)); }

}  // namespace

PlayerEnergy::PlayerEnergy() : engine::Object("PlayerEnergy") {}

void PlayerEnergy::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void PlayerEnergy::Construct(engine::SignalBus& signalBus, BoosterService& boosterService,
                             const IRemoteValues* remoteValues) {
    bus_ = &signalBus;
    boosters_ = &boosterService;
    remote_ = remoteValues;
}

void PlayerEnergy::Initialize(const EnergyServiceSettings&, bool isFirstLaunch) {
    const std::int32_t base = GetMaxEnergyBaseValue();
    maxEnergyBaseValue_ = base;
    // Has to be set before the grant below, since AddEnergy caps at this maximum and would add
    // nothing while it is 0.
    maxEnergyValue_ = base;
    if (isFirstLaunch) {
        AddEnergy(base);
    } else {
        energy_ = saveData_ != nullptr ? saveData_->Energy : 0;
        // A count outside 0 to kMost is reported, pulled to the nearer end and stored back. No
        // event is raised here, so the caller has to ask for the write, as EnergyService does at
        // the end of its own Initialize.
        if (energy_ < 0) {
            engine::json::ReportRepair(engine::log::Level::Error,
                                       engine::text::Format("The saved energy {0} (field PlayerEnergy.Energy) is "
                                                            "not a count; the player holds none",
                                                            energy_));
            energy_ = 0;
            Store();
        } else if (energy_ > kMost) {
            engine::json::ReportRepair(engine::log::Level::Error,
                                       engine::text::Format("The saved energy {0} (field PlayerEnergy.Energy) is "
                                                            "more than a player can hold; the player holds {1}",
                                                            energy_, kMost));
            energy_ = static_cast<std::int32_t>(kMost);
            Store();
        }
    }
    if (bus_ != nullptr) {
        boostChanged_ = bus_->Subscribe<BoostChangedSignal>([this](const BoostChangedSignal& signal) {
            // A signal with no booster, or with one of another type, arrives as false and is
            // ignored by OnBoostChanged.
            OnBoostChanged(signal.Booster() != nullptr &&
                           signal.Booster()->Type() == EBoosterType::ADDITIONAL_MAX_PLAYER_ENERGY);
        });
    }
}

std::int32_t PlayerEnergy::GetMaxEnergyBaseValue() const {
    return ToCount(RemoteLongOr(remote_, RemoteConfigConst::Key::MAX_ENERGY_VALUE));
}

void PlayerEnergy::Store() {
    if (saveData_ != nullptr) saveData_->Energy = energy_;
}

void PlayerEnergy::AddEnergy(std::int32_t value) {
    if (value < 0) {
        engine::log::Error(engine::text::Format("Energy cannot be added in a negative amount: {0}", value));
        return;
    }
    // With a maximum of 30, adding 5 to 28 gives 30, while 35 held from an unrestricted grant
    // stays 35 and is not cut down. The sum is made in 64 bits so that a large amount cannot
    // overflow. The events below are raised even when nothing was added.
    if (energy_ < maxEnergyValue_) {
        energy_ = static_cast<std::int32_t>(
            std::min<std::int64_t>(maxEnergyValue_, static_cast<std::int64_t>(energy_) + value));
    }
    Store();
    OnEnergyValueChanged.Invoke(*this, energy_);
    OnDataChanged.Invoke();
}

bool PlayerEnergy::CanHoldMore(std::int32_t value) const {
    return value >= 0 && static_cast<std::int64_t>(energy_) + value <= kMost;
}

void PlayerEnergy::AddEnergyNoRestrictions(std::int32_t value) {
    if (value < 0) {
        engine::log::Error(engine::text::Format("Energy cannot be added in a negative amount: {0}", value));
        return;
    }
    // Uses the same bound as CanHoldMore. The grant is refused whole, not trimmed, and the caller
    // gets no result, so one that must know should ask CanHoldMore first.
    if (static_cast<std::int64_t>(energy_) + value > kMost) {
        engine::log::Error(engine::text::Format("The energy cannot hold {0} more over {1}", value, energy_));
        return;
    }
    energy_ += value;
    Store();
    OnEnergyValueChanged.Invoke(*this, energy_);
    OnDataChanged.Invoke();
}

void PlayerEnergy::SpendEnergy(std::int32_t value) {
    if (value < 0) {
        engine::log::Error(engine::text::Format("Energy cannot be spent in a negative amount: {0}", value));
        return;
    }
    // A shortage does not refuse the spend: with 3 held, spending 5 leaves 0 and fires the signal,
    // while spending exactly 3 leaves 0 without it.
    if (energy_ >= value) {
        energy_ -= value;
    } else {
        if (energy_ != 0 && bus_ != nullptr) bus_->Fire<AnalyticsSignal>(EnergyOfPlayerIsOver());
        energy_ = 0;
    }
    Store();
    OnEnergyValueChanged.Invoke(*this, energy_);
    OnDataChanged.Invoke();
}

void PlayerEnergy::UpdateMaxPlayerEnergy(std::int32_t additional) {
    // The energy is not lowered with the maximum; a count left above it simply makes IsMax true.
    maxEnergyValue_ = ToCount(static_cast<std::int64_t>(maxEnergyBaseValue_) + additional);
    OnMaxEnergyValueChanged.Invoke(*this, maxEnergyValue_);
}

void PlayerEnergy::OnBoostChanged(bool isMaxEnergyBooster) {
    if (!isMaxEnergyBooster || boosters_ == nullptr) return;
    // Sums the boosters afresh on each signal instead of adding a difference, so repeated signals
    // cannot pile up.
    const float sum = boosters_->SumBoosterValues(EBoosterType::ADDITIONAL_MAX_PLAYER_ENERGY, 0.0f, SumFunctions::Sum());
    // The fraction is dropped, so a base of 30 with a sum of 5.9 gives 35, and a sum that is not
    // finite counts as 0. The clamp is done in double because casting an out-of-range double to an
    // integer is undefined.
    const double additional = std::isfinite(sum) ? std::trunc(static_cast<double>(sum)) : 0.0;
    const double maximum = std::clamp(static_cast<double>(maxEnergyBaseValue_) + additional, 0.0,
                                      static_cast<double>(kMost));
    maxEnergyValue_ = static_cast<std::int32_t>(maximum);
    OnMaxEnergyValueChanged.Invoke(*this, maxEnergyValue_);
}

}  // namespace game
