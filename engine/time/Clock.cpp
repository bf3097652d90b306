/*
 * Supplies time from the host or from a clock that moves only when told to. Host UTC comes from
 * the wall clock and elapsed time from the steady clock, so resetting the host's time does not
 * disturb the latter.
 */
#include "engine/time/Clock.h"

#include <ctime>

namespace engine {

namespace {

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;

// The host zone's offset from UTC at the given Unix time, in seconds.
long LocalOffsetSeconds(std::time_t at) {
    std::tm local{};
    // A failed lookup counts as UTC.
    if (localtime_r(&at, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

}  // namespace

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

std::int64_t SystemClock::UtcNowTicks() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpochTicks + std::chrono::duration_cast<TickDuration>(sinceEpoch).count();
}

std::int64_t SystemClock::LocalNowTicks() const {
    // One reading serves both the offset lookup and the sum, so they agree even around a
    // daylight-saving change.
    const std::int64_t utc = UtcNowTicks();
    const auto unixSeconds = static_cast<std::time_t>((utc - UnixEpochTicks) / TicksPerSecond);
    return utc + static_cast<std::int64_t>(LocalOffsetSeconds(unixSeconds)) * TicksPerSecond;
}

double SystemClock::RealtimeSinceStartup() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

ManualClock::ManualClock(std::int64_t utcTicks, std::int64_t localOffsetTicks, double realtimeSeconds)
    : utcTicks_(utcTicks), localOffsetTicks_(localOffsetTicks), realtime_(realtimeSeconds) {}

void ManualClock::Advance(double seconds) {
    utcTicks_ += SecondsToTicks(seconds);
    // A negative step moves UTC back but leaves elapsed time alone, so that never decreases;
    // AdvanceTicks follows the same rule.
    if (seconds > 0.0) realtime_ += seconds;
}

void ManualClock::AdvanceTicks(std::int64_t ticks) {
    utcTicks_ += ticks;
    if (ticks > 0) realtime_ += TicksToSeconds(ticks);
}

}  // namespace engine
