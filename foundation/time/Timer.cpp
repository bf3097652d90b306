/*
 * Counts a length down to zero in steps and raises an event at the end. Starting or restarting
 * sets the remaining time to the full length and the worked time to 0; Update moves both by each
 * step, then marks the end, tells the listeners and restarts if autoReset is set. StoreRemaining
 * and StoreWork keep the double counts and the record's floats in step. GetOfflineTimerData reads
 * both counts, so an absence must go through Update first.
 */
#include "foundation/time/Timer.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "foundation/math/Rounding.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <utility>

namespace game {

namespace {

// Lengths at or below the smallest positive float count as "no length".
constexpr float kSmallestLength = std::numeric_limits<float>::denorm_min();

}  // namespace

Timer::Timer(const engine::IClock& clock) : clock_(&clock), random_(nullptr) {}

Timer::Timer(const engine::IClock& clock, engine::IRandom& random) : clock_(&clock), random_(&random) {}

Timer::~Timer() {
    if (destroyed_ != nullptr) *destroyed_ = true;
}

// destroyed_ is not moved: it points at a local variable of an Update running on the other object.
Timer::Timer(Timer&& other) noexcept
    : TimerFinished(std::move(other.TimerFinished)),
      clock_(other.clock_),
      random_(other.random_),
      data_(std::move(other.data_)),
      remaining_(other.remaining_),
      work_(other.work_) {}

Timer& Timer::operator=(Timer&& other) noexcept {
    if (this != &other) {
        TimerFinished = std::move(other.TimerFinished);
        clock_ = other.clock_;
        random_ = other.random_;
        data_ = std::move(other.data_);
        remaining_ = other.remaining_;
        work_ = other.work_;
    }
    return *this;
}

long long Timer::RoundedSeconds() const {
    // A forced end leaves -1 behind; a clock never shows less than 00:00.
    const double rounded = RoundHalfEven(std::max(remaining_, 0.0));
    // As a double, LLONG_MAX becomes 2^63, which is too large to cast back, so only values
    // strictly below it go on. The negated test also catches NaN.
    if (!(rounded < static_cast<double>(LLONG_MAX))) return LLONG_MAX;
    return static_cast<long long>(rounded);
}

int Timer::Minutes() const {
    // Minutes and Seconds share one rounded total: 59.6 seconds round to 60 and show as 1 and 0,
    // not as 0 and 60.
    return static_cast<int>(std::min<long long>(RoundedSeconds() / 60, INT_MAX));
}

int Timer::Seconds() const { return static_cast<int>(RoundedSeconds() % 60); }

void Timer::StoreRemaining(double seconds) {
    remaining_ = seconds;
    data_.timer = static_cast<float>(seconds);
}

void Timer::StoreWork(double seconds) {
    work_ = seconds;
    data_.fullWorkSeconds = static_cast<float>(seconds);
}

void Timer::Init(float seconds) {
    data_.timerInitValue = seconds;
    data_.useRange = false;
    // The negative argument makes Reset reuse the length stored above; a positive one would call
    // Init again without end.
    Reset(-1.0f);
    data_.isTimerFinished = false;
    data_.startTimestamp = clock_->UtcNowTicks();
    data_.isInitialized = true;
}

Timer& Timer::Init(TimeSpan duration) {
    Init(static_cast<float>(TotalSeconds(duration)));
    return *this;
}

void Timer::Init(const FloatRange& range) {
    data_.timerInitRange = range;
    data_.useRange = true;
    ResetRange();
    data_.isTimerFinished = false;
    data_.startTimestamp = clock_->UtcNowTicks();
    data_.isInitialized = true;
}

void Timer::Init(const TimerData& data) {
    data_ = data;
    remaining_ = data_.timer;
    work_ = data_.fullWorkSeconds;
}

void Timer::Init(const std::optional<TimerData>& data) {
    if (data) Init(*data);
}

void Timer::Reset(float newLength) {
    data_.startTimestamp = clock_->UtcNowTicks();
    StoreWork(0.0);
    if (newLength > kSmallestLength) {
        // Init also clears useRange, so a length given here takes the timer out of range mode.
        Init(newLength);
        return;
    }
    data_.isTimerFinished = false;
    StoreRemaining(data_.timerInitValue);
}

void Timer::DrawLength() {
    const FloatRange& range = *data_.timerInitRange;
    float length = range.min;
    if (random_ != nullptr) {
        length = range.GetRandom(*random_);
    } else {
        engine::log::Error(engine::text::Format("A timer without a random source cannot draw a length from {0}/{1}",
                                                range.min, range.max));
    }
    data_.timerInitValue = length;
    StoreRemaining(length);
}

void Timer::ResetRange() {
    data_.startTimestamp = clock_->UtcNowTicks();
    StoreWork(0.0);
    if (data_.timerInitRange) DrawLength();
    data_.isTimerFinished = false;
}

void Timer::ResetRange(const FloatRange& range) { Init(range); }

void Timer::Update(double deltaTime) {
    if (std::isnan(deltaTime) || std::isinf(deltaTime)) {
        engine::log::Error(engine::text::Format("Timer step is not a number of seconds: {0}", deltaTime));
        return;
    }
    // A negative step (a clock set back) counts as no time at all.
    const double step = std::max(deltaTime, 0.0);
    StoreRemaining(std::max(remaining_ - step, 0.0));
    // The whole step counts as work, even past the end: with 10 seconds left, a step of 15 leaves
    // 0 and adds 15. GetOfflineTimerData needs this to subtract the absence again.
    StoreWork(work_ + step);
    if (remaining_ > 0.0 || data_.isTimerFinished) return;

    // Set before the event, so that listeners see a finished timer and an Update they call does
    // not raise it a second time.
    data_.isTimerFinished = true;
    StoreRemaining(0.0);

    bool destroyed = false;
    bool* const outer = destroyed_;
    // The flag lives on the stack because a listener may destroy the timer and its members. A
    // nested Update puts its own flag here, then restores the outer one or, after destruction,
    // sets it too.
    destroyed_ = &destroyed;
    TimerFinished.Invoke();
    if (destroyed) {
        if (outer != nullptr) *outer = true;
        return;
    }
    destroyed_ = outer;

    if (data_.autoReset) {
        if (data_.useRange) {
            ResetRange();
        } else {
            Reset(-1.0f);
        }
    }
}

void Timer::Update(TimeSpan deltaTime) { Update(TotalSeconds(deltaTime)); }

void Timer::SetFinished() {
    StoreRemaining(-1.0);
    // autoReset is not looked at here, and later updates return early on this flag, so the timer
    // stays finished until it is restarted.
    data_.isTimerFinished = true;
    TimerFinished.Invoke();
}

void Timer::DeInit() {
    data_.timerInitValue = -1.0f;
    TimerFinished = engine::Event<>();
    data_.timerInitRange.reset();
    data_.isInitialized = false;
}

bool Timer::IsReady() const {
    if (data_.useRange) return data_.timerInitRange.has_value();
    return data_.timerInitValue > kSmallestLength;
}

float Timer::TimerFillAmountDelta() {
    const float current = TimerFillAmount();
    const float previous = data_.previousFillAmount;
    // A restart does not clear this, so the next change can be negative: from 0.9 to 0.1 gives
    // -0.8.
    data_.previousFillAmount = current;
    return current - previous;
}

// Example with length 100 and 30 seconds worked: after an absence of 90, work_ is 120, so before
// is 30, left is 70, during is min(90, 70) = 70 and nothing remains. An absence of 50 gives 30, 50
// and 20 remaining.
std::optional<OfflineTimerData> Timer::GetOfflineTimerData(double absenceSeconds) const {
    if (!data_.isInitialized) return std::nullopt;

    const double length = data_.timerInitValue;
    const double fill = length == 0.0 ? 1.0 : 1.0 - remaining_ / length;
    OfflineTimerData split;
    split.currentTime = static_cast<float>(length * fill);

    // A negative absence (a clock set back) counts as none.
    const double absence = std::isnan(absenceSeconds) ? 0.0 : std::max(absenceSeconds, 0.0);
    // What the countdown had worked when the absence began; it may come out
    // negative when the absence is longer than the work since the last start.
    const double before = work_ - absence;
    split.preOfflineTime = before < 0.0 ? 0.0f : static_cast<float>(std::min(before, length));
    const double left = std::max(length - before, 0.0);
    const double during = std::min(work_ - before, left);
    split.offlineWorkTime = static_cast<float>(during);
    split.secondsRemaining = static_cast<float>(left - during);
    return split;
}

std::string Timer::ToString(StringType type) const {
    if (type == StringType::MinutesAndSeconds) {
        // Minutes are not folded into hours: 3700 seconds give "61:40".
        return engine::text::Format("{0:D2}:{1:D2}", Minutes(), Seconds());
    }
    engine::log::Error(
        engine::text::Format("Incorrect value for string representation: {0}", static_cast<int>(type)));
    return {};
}

}  // namespace game
