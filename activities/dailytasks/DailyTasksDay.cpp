/*
 * Compares the kept day of the last reset with the clock and reports whether a reset is due,
 * storing nothing itself.
 */
#include "activities/dailytasks/DailyTasksDay.h"

#include "engine/time/Calendar.h"

namespace game::daily_tasks_day {

std::int64_t DayOf(std::int64_t utcTicks) { return engine::DayNumber(utcTicks); }

DayCheck Check(std::int64_t lastResetDay, std::int64_t lastSaveTicks, std::int64_t nowTicks) {
    DayCheck check;
    const std::int64_t today = DayOf(nowTicks);
    // Set before the branches, so each outcome hands back today and the rule for a missing day is
    // not needed again once this is kept.
    check.lastResetDay = today;
    if (lastResetDay < 0) {
        check.reset = engine::CivilFromTicks(lastSaveTicks).day != engine::CivilFromTicks(nowTicks).day;
        return check;
    }
    if (lastResetDay > today) {
        check.clampedFromFuture = true;
        return check;
    }
    check.reset = lastResetDay < today;
    return check;
}

}  // namespace game::daily_tasks_day
