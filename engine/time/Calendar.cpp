/*
 * Converts between ISO-8601 text and UTC ticks. Reading moves a cursor through the trimmed text
 * and fills a CivilTime field by field, and any mismatch ends in an empty result. The range of
 * each date and time field is left to TicksFromCivil, and the zone offset is applied only to the
 * ticks it returns. Writing takes the opposite path through CivilFromTicks.
 */
#include "engine/time/Calendar.h"

#include <cstdio>

namespace engine {

namespace {

// Reads exactly `count` digits at `pos`, advancing it.
bool ReadDigits(std::string_view text, std::size_t& pos, int count, int& value) {
    if (pos + static_cast<std::size_t>(count) > text.size()) return false;
    int result = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[pos + static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') return false;
        result = result * 10 + (c - '0');
    }
    // The cursor and the output change only after every digit has passed, so a failed read leaves
    // both as they were.
    pos += static_cast<std::size_t>(count);
    value = result;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char wanted) {
    if (pos >= text.size() || text[pos] != wanted) return false;
    ++pos;
    return true;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                             text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<std::int64_t> ParseIsoUtc(std::string_view text) {
    text = Trim(text);
    std::size_t pos = 0;
    CivilTime t;
    if (!ReadDigits(text, pos, 4, t.year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, t.month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, t.day))
        return std::nullopt;
    if (pos >= text.size() || (text[pos] != 'T' && text[pos] != 't' && text[pos] != ' ')) return std::nullopt;
    ++pos;
    if (!ReadDigits(text, pos, 2, t.hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, t.minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, t.second))
        return std::nullopt;

    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        ++pos;
        const std::size_t first = pos;
        std::int64_t scale = TicksPerSecond;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // The first digit is worth a tenth of a second in ticks and the seventh one tick; from
            // the eighth on the scale is 0 and digits add nothing. ".123456" gives 1,234,560.
            scale /= 10;
            t.fraction += (text[pos] - '0') * scale;
            ++pos;
        }
        if (pos == first) return std::nullopt;
    }

    std::int64_t offsetTicks = 0;
    if (pos < text.size()) {
        const char zone = text[pos];
        if (zone == 'Z' || zone == 'z') {
            ++pos;
        } else if (zone == '+' || zone == '-') {
            ++pos;
            int hours = 0;
            int minutes = 0;
            if (!ReadDigits(text, pos, 2, hours)) return std::nullopt;
            if (pos < text.size()) {
                // The colon and the minutes are optional: "+02", "+0200" and "+02:00" all pass,
                // but "+02:" fails because two digits must follow.
                if (text[pos] == ':') ++pos;
                if (!ReadDigits(text, pos, 2, minutes)) return std::nullopt;
            }
            if (hours > 23 || minutes > 59) return std::nullopt;
            offsetTicks = hours * TicksPerHour + minutes * TicksPerMinute;
            if (zone == '-') offsetTicks = -offsetTicks;
        } else {
            return std::nullopt;
        }
    }
    if (pos != text.size()) return std::nullopt;

    // A date such as 2026-02-30 gets through the digit reading and is refused here.
    const std::optional<std::int64_t> local = TicksFromCivil(t);
    if (!local) return std::nullopt;
    // 12:00 at +02:00 is 10:00 UTC. The range is checked again because the offset can cross an
    // end: 0001-01-01T00:00:00+01:00 falls an hour before tick 0.
    const std::int64_t utc = *local - offsetTicks;
    if (utc < 0 || utc > MaxTicks) return std::nullopt;
    return utc;
}

std::string FormatIsoUtc(std::int64_t ticks, IsoZoneStyle style) {
    // Holding the range first keeps the year at the four digits ParseIsoUtc requires.
    const CivilTime t = CivilFromTicks(ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks);
    char buffer[64];
    int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day,
                               t.hour, t.minute, t.second);
    std::string text(buffer, static_cast<std::size_t>(length));
    if (t.fraction != 0) {
        // Padding to seven places keeps leading zeros: 50,000 ticks give ".0050000", trimmed to
        // ".005". As the fraction is not zero, trimming stops before the point.
        length = std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(t.fraction));
        std::string fraction(buffer, static_cast<std::size_t>(length));
        while (fraction.back() == '0') fraction.pop_back();
        text += fraction;
    }
    text += style == IsoZoneStyle::Z ? "Z" : "+00:00";
    return text;
}

}  // namespace engine
