#pragma once

#include "engine/time/Ticks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A date and time of day on the proleptic Gregorian calendar, with the part
// of the second kept as ticks so that it converts to and from ticks exactly.
struct CivilTime {
    int year = 1;
    int month = 1;   // 1 to 12
    int day = 1;     // 1 to the length of the month
    int hour = 0;    // 0 to 23
    int minute = 0;  // 0 to 59
    int second = 0;  // 0 to 59
    std::int64_t fraction = 0;  // ticks within the second, 0 to 9,999,999

    constexpr bool operator==(const CivilTime&) const = default;
};

enum class Weekday { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// How FormatIsoUtc writes the zone of a UTC moment.
enum class IsoZoneStyle { Z, Offset };

// Whether a year has a 29 February.
constexpr bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The number of days in a month of a year; 0 for a month outside 1 to 12.
constexpr int DaysInMonth(int year, int month) {
    constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : lengths[month - 1];
}

// Days from 0001-01-01 to a date, counting back for earlier dates. The date
// is not checked.
constexpr std::int64_t DaysFromCivil(int year, int month, int day) {
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 306;
}

// The moment of a date and time, or none when a field is out of its range or
// the moment lies outside years 1 to 9999.
constexpr std::optional<std::int64_t> TicksFromCivil(const CivilTime& t) {
    if (t.year < 1 || t.year > 9999) return std::nullopt;
    if (t.month < 1 || t.month > 12) return std::nullopt;
    if (t.day < 1 || t.day > DaysInMonth(t.year, t.month)) return std::nullopt;
    if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    if (t.fraction < 0 || t.fraction >= TicksPerSecond) return std::nullopt;
    return DaysFromCivil(t.year, t.month, t.day) * TicksPerDay + t.hour * TicksPerHour +
           t.minute * TicksPerMinute + t.second * TicksPerSecond + t.fraction;
}

// Whole days since 0001-01-01 of a moment, rounding down.
constexpr std::int64_t DayNumber(std::int64_t ticks) {
    std::int64_t days = ticks / TicksPerDay;
    if (ticks % TicksPerDay < 0) --days;
    return days;
}

// The date and time of a moment.
constexpr CivilTime CivilFromTicks(std::int64_t ticks) {
    const std::int64_t days = DayNumber(ticks);
    // The remainder, not ticks - days * TicksPerDay: that product leaves the
    // range of the type for the earliest moments.
    std::int64_t inDay = ticks % TicksPerDay;
    if (inDay < 0) inDay += TicksPerDay;

    const std::int64_t z = days + 306;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);

    CivilTime t;
    t.year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    t.month = month;
    t.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    t.hour = static_cast<int>(inDay / TicksPerHour);
    t.minute = static_cast<int>(inDay % TicksPerHour / TicksPerMinute);
    t.second = static_cast<int>(inDay % TicksPerMinute / TicksPerSecond);
    t.fraction = inDay % TicksPerSecond;
    return t;
}

// The day of the week of a moment (0001-01-01 was a Monday).
constexpr Weekday DayOfWeek(std::int64_t ticks) {
    std::int64_t index = (DayNumber(ticks) + 1) % 7;
    if (index < 0) index += 7;
    return static_cast<Weekday>(index);
}

// Midnight at the start of the moment's day.
constexpr std::int64_t StartOfDay(std::int64_t ticks) { return DayNumber(ticks) * TicksPerDay; }

// The same time of day a number of days later (earlier when negative).
constexpr std::int64_t AddDays(std::int64_t ticks, std::int64_t days) { return ticks + days * TicksPerDay; }

// Reads an ISO-8601 date and time such as "2026-12-25T21:52:41.123456+00:00"
// or "2026-12-25T21:52:41Z" and gives the UTC moment. The fraction may have
// any number of digits (beyond the seventh they are cut off); a zone offset
// other than +00:00 is taken away to reach UTC; text without a zone is read
// as UTC. Gives none for anything else, leaving the report to the caller.
std::optional<std::int64_t> ParseIsoUtc(std::string_view text);

// Writes a UTC moment as "2026-12-25T21:52:41.123456Z" (or "+00:00" in the
// offset style); moments outside years 1 to 9999 are held to those ends. The
// fraction is written only when it is not zero, with its trailing zeros left
// off, so parsing the text gives the same ticks back.
std::string FormatIsoUtc(std::int64_t ticks, IsoZoneStyle style = IsoZoneStyle::Z);

}  // namespace engine
