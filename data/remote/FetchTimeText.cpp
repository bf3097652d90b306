/*
 * Clamps a tick count to the calendar's range and prints it in a layout chosen by the exact
 * culture name.
 */
#include "data/remote/FetchTimeText.h"

#include <cstdio>

#include "engine/time/Calendar.h"

namespace game {

std::string FetchTimeText(std::int64_t ticks, const engine::text::Culture& culture) {
    // Both ends are clamped so that CivilFromTicks gets values from 0 to MaxTicks only.
    if (ticks < 0) ticks = 0;
    if (ticks > engine::MaxTicks) ticks = engine::MaxTicks;
    const engine::CivilTime t = engine::CivilFromTicks(ticks);
    char text[64];
    if (culture.name == "ru-RU") {
        std::snprintf(text, sizeof text, "%02d.%02d.%04d %d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute,
                      t.second);
    } else if (culture.name == "en-US") {
        // The 12-hour clock has no hour 0: hours 0 and 12 both print as 12, and hour 13 prints as
        // 1 with "PM".
        const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
        std::snprintf(text, sizeof text, "%d/%d/%04d %d:%02d:%02d %s", t.month, t.day, t.year, hour12, t.minute,
                      t.second, t.hour < 12 ? "AM" : "PM");
    } else if (culture.name.empty()) {
        std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year, t.hour, t.minute,
                      t.second);
    } else {
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                      t.second);
    }
    return text;
}

}  // namespace game
