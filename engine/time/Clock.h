#pragma once

#include "engine/time/Ticks.h"

#include <chrono>
#include <cstdint>

namespace engine {

// The wall clocks and the monotonic realtime clock. Game code reads the time
// through this interface so that tests can set it by hand.
class IClock {
public:
    virtual ~IClock() = default;

    // The current UTC moment in ticks.
    virtual std::int64_t UtcNowTicks() const = 0;
    // The current local wall time in ticks: UTC shifted by the host zone's
    // offset at this moment.
    virtual std::int64_t LocalNowTicks() const = 0;
    // Seconds since the clock started; never goes back, whatever the wall
    // clock does.
    virtual double RealtimeSinceStartup() const = 0;
    // Tells the clock of a moment the game saw in an earlier run (the last
    // save's). Only a clock that never goes back (LatestSeenClock) keeps it.
    virtual void NoteSeen(std::int64_t /*utcTicks*/) const {}
};

// The host's clocks.
class SystemClock final : public IClock {
public:
    SystemClock();

    std::int64_t UtcNowTicks() const override;
    std::int64_t LocalNowTicks() const override;
    double RealtimeSinceStartup() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

// A clock that tests set and advance by hand.
class ManualClock final : public IClock {
public:
    // 2025-01-01T00:00:00Z, a plain moment for tests that do not care.
    static constexpr std::int64_t DefaultUtcTicks = 638'712'864'000'000'000;

    explicit ManualClock(std::int64_t utcTicks = DefaultUtcTicks, std::int64_t localOffsetTicks = 0,
                         double realtimeSeconds = 0.0);

    std::int64_t UtcNowTicks() const override { return utcTicks_; }
    std::int64_t LocalNowTicks() const override { return utcTicks_ + localOffsetTicks_; }
    double RealtimeSinceStartup() const override { return realtime_; }

    // Sets the UTC moment alone, as when the device clock is changed; the
    // realtime clock is left as it is.
    void SetUtcNowTicks(std::int64_t ticks) { utcTicks_ = ticks; }
    // Sets the host zone's offset from UTC.
    void SetLocalOffsetTicks(std::int64_t ticks) { localOffsetTicks_ = ticks; }
    // The host zone's offset from UTC.
    std::int64_t LocalOffsetTicks() const { return localOffsetTicks_; }
    // Sets the realtime clock alone.
    void SetRealtimeSinceStartup(double seconds) { realtime_ = seconds; }

    // Lets time pass: the wall clocks and realtime move together. A negative
    // amount turns the wall clocks back and leaves realtime, which is
    // monotonic, where it is.
    void Advance(double seconds);
    // The same, by a tick count.
    void AdvanceTicks(std::int64_t ticks);

private:
    std::int64_t utcTicks_;
    std::int64_t localOffsetTicks_;
    double realtime_;
};

}  // namespace engine
