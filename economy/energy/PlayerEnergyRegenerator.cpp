/*
 * Turns elapsed time into energy in two ways: a running countdown adds one regeneration when it
 * ends, and Regenerate works out from the saved moment what fell due meanwhile. Construct has to
 * come first, then Initialize, which catches up before it listens to the timer and the energy. The
 * saved moment and the timer are set together, so a later load can carry on from the same point.
 * wasFull_ remembers whether the energy was at its maximum, which shows when a fresh span must
 * begin.
 */
#include "economy/energy/PlayerEnergyRegenerator.h"

#include "data/remote/RemoteConfigConst.h"
#include "economy/energy/PlayerEnergy.h"
#include "data/remote/RemoteRead.h"
#include "engine/time/Ticks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

// The timer needs a clock at construction, before Construct supplies the real one; a static object
// stays valid after this function returns.
const engine::IClock& FallbackClock() {
    static const engine::SystemClock clock;
    return clock;
}

// The sum of a moment and a span, stopped at the ends of the tick range.
std::int64_t AddTicks(std::int64_t moment, std::int64_t span) {
    // The test subtracts from the limit instead of adding to the moment, so that the check itself
    // cannot overflow.
    if (span > 0 && moment > std::numeric_limits<std::int64_t>::max() - span) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return moment + span;
}

}  // namespace

PlayerEnergyRegenerator::PlayerEnergyRegenerator()
    : engine::Object("PlayerEnergyRegenerator"), timer_(FallbackClock()) {}

void PlayerEnergyRegenerator::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void PlayerEnergyRegenerator::Construct(PlayerEnergy& playerEnergy, const engine::IClock& clock,
                                        const IRemoteValues* remoteValues) {
    energy_ = &playerEnergy;
    clock_ = &clock;
    remote_ = remoteValues;
    timer_ = Timer(clock);
}

std::int64_t PlayerEnergyRegenerator::RegenerationSpan() const {
    // Read anew on each call, so a changed mode applies from the next scheduling on.
    const bool minimumMode = RemoteLongOr(remote_, RemoteConfigConst::Key::MINIMUM_ENERGY_MODE) != 0;
    const TimeData& span = minimumMode ? settings_.SpanBetweenRegenerationPlayerEnergyMinimumMode
                                       : settings_.SpanBetweenRegenerationPlayerEnergy;
    return span.Value();
}

std::int32_t PlayerEnergyRegenerator::GetRegenerationValue() const {
    const std::int64_t value = RemoteLongOr(remote_, RemoteConfigConst::Key::REGENERATION_VALUE);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

void PlayerEnergyRegenerator::Initialize(energy::data::PlayerEnergy& playerEnergySaveData,
                                         const EnergyServiceSettings& settings, bool isFirstLaunch) {
    // The handlers stay disconnected until Regenerate is done; otherwise the AddEnergy calls of
    // the catch-up would come back into OnEnergyValueChanged halfway through.
    timerFinished_.Disconnect();
    energyChanged_.Disconnect();
    maxChanged_.Disconnect();
    settings_ = settings;
    record_ = &playerEnergySaveData;
    if (isFirstLaunch) {
        // Puts the moment one span ahead, so Regenerate below finds nothing due and just starts
        // the timer.
        record_->RegenerationMoment = AddTicks(clock_->UtcNowTicks(), RegenerationSpan());
        OnDataChanged.Invoke();
    }
    Regenerate();
    timerFinished_ = timer_.TimerFinished.Subscribe([this] { OnTimerFinished(); });
    energyChanged_ = energy_->OnEnergyValueChanged.Subscribe([this](PlayerEnergy&, std::int32_t) { OnEnergyValueChanged(); });
    maxChanged_ = energy_->OnMaxEnergyValueChanged.Subscribe([this](PlayerEnergy&, std::int32_t) { RestartWhenNoLongerFull(); });
}

void PlayerEnergyRegenerator::InitTimer(std::int64_t spanTicks) {
    const std::int64_t capped = std::min(spanTicks, RegenerationSpan());
    timer_.Init(static_cast<float>(engine::TicksToSeconds(capped)));
    // Cleared on each restart, which is why FixedStep sets it only after calling this.
    heldFull_ = false;
}

void PlayerEnergyRegenerator::ScheduleNext(std::int64_t inTicks) {
    record_->RegenerationMoment = AddTicks(clock_->UtcNowTicks(), inTicks);
    OnDataChanged.Invoke();
    InitTimer(inTicks);
}

void PlayerEnergyRegenerator::Regenerate() {
    if (record_ == nullptr || energy_ == nullptr) return;
    const std::int64_t span = RegenerationSpan();
    const std::int64_t now = clock_->UtcNowTicks();
    const std::int64_t moment = record_->RegenerationMoment;

    if (moment > now) {
        const std::int64_t due = moment - now;
        // A moment within one span just runs out its remaining time. One further off, after the
        // clock was set back or the span shortened, is replaced: 9 minutes left under a 90-second
        // span becomes 90 seconds.
        if (due <= span) {
            InitTimer(due);
        } else {
            ScheduleNext(span);
        }
        wasFull_ = energy_->IsMax();
        return;
    }

    const double spanSeconds = engine::TicksToSeconds(span);
    // A moment so far back that the ticks between cannot be counted counts as the longest absence.
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    const std::int64_t elapsed = moment < 0 && now > most + moment ? most : now - moment;
    // The number of spans since the saved moment, with its fraction. The span must not be zero, as
    // it is the divisor.
    const double q = engine::TicksToSeconds(elapsed) / spanSeconds;
    const std::int32_t regeneration = GetRegenerationValue();
    if (q > 0.0 && regeneration > 0) {
        // The first round pays for the saved moment itself, and the others for each span begun
        // since: 200.5 seconds late at a 90-second span gives q of about 2.23 and three rounds.
        // Stopping at the maximum keeps a long absence from looping on.
        for (std::int64_t k = 0; k == 0 || q > static_cast<double>(k); ++k) {
            if (energy_->Energy() >= energy_->MaxEnergyValue()) break;
            energy_->AddEnergy(regeneration);
        }
    }
    // The unused part of the current span carries over, in whole seconds: in the same example 69.5
    // seconds are left, cut to 69.
    const double next = std::trunc((1.0 - (q - std::floor(q))) * spanSeconds);
    ScheduleNext(engine::SecondsToTicks(next));
    wasFull_ = energy_->IsMax();
}

void PlayerEnergyRegenerator::FixedStep(double delta) {
    if (record_ == nullptr || energy_ == nullptr) return;
    if (energy_->IsMax()) {
        // Full energy holds the timer at a whole span: set once, not every
        // step (the span is a remote value, read from its text).
        if (!heldFull_) InitTimer(RegenerationSpan());
        heldFull_ = true;
        wasFull_ = true;
        return;
    }
    heldFull_ = false;
    timer_.Update(delta);
    TimerUpdated.Invoke(*this, timer_);
}

void PlayerEnergyRegenerator::FixedUpdate(const engine::FrameTime& time) {
    // The switch is tested only here; a direct call to FixedStep runs regardless.
    if (enabled_) FixedStep(time.fixedDeltaTime);
}

void PlayerEnergyRegenerator::OnTimerFinished() {
    const std::int64_t span = RegenerationSpan();
    // The new moment is recorded before AddEnergy, whose OnDataChanged asks for the write, so the
    // file gets the energy and the moment together.
    record_->RegenerationMoment = AddTicks(clock_->UtcNowTicks(), span);
    InitTimer(span);
    energy_->AddEnergy(GetRegenerationValue());
}

void PlayerEnergyRegenerator::OnEnergyValueChanged() {
    // FixedStep raises no TimerUpdated while the energy is full, so listeners are told here.
    if (energy_->IsMax()) TimerUpdated.Invoke(*this, timer_);
    RestartWhenNoLongerFull();
    enabled_ = true;
}

void PlayerEnergyRegenerator::RestartWhenNoLongerFull() {
    const bool full = energy_->IsMax();
    // Only the step from full to below full starts a new span: with a maximum of 30, going from 30
    // to 29 restarts the countdown, and 29 to 28 lets it run on. A raised maximum counts too, as
    // when 30 of 30 becomes 30 of 35.
    if (!full && wasFull_) ScheduleNext(RegenerationSpan());
    wasFull_ = full;
}

}  // namespace game
