#pragma once

#include <cstdint>

namespace game {

// When the daily tasks start a new day. Days are whole UTC dates, counted
// in days from 1 January of the year 1.
namespace daily_tasks_day {

// The UTC day of a moment (UTC ticks).
std::int64_t DayOf(std::int64_t utcTicks);

// What a check of the day finds.
struct DayCheck {
    // A day reset is due now.
    bool reset = false;
    // The day the section keeps after the check.
    std::int64_t lastResetDay = 0;
    // The kept day lay ahead of today (the clock was set back) and was taken
    // back to today.
    bool clampedFromFuture = false;
};

// The check with the kept day of the last reset: a later date resets; the
// same date does not; an earlier one (a clock set back) is no new day and
// the kept day comes back to today, so the next reset is at most a day away.
// A section that keeps no day (-1, written before it was kept) uses the old
// rule once: a reset when the day of the month of the last save differs
// from today's.
DayCheck Check(std::int64_t lastResetDay, std::int64_t lastSaveTicks, std::int64_t nowTicks);

}  // namespace daily_tasks_day
}  // namespace game
