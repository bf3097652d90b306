#pragma once

#include <cstdint>
#include <string>

#include "engine/text/Culture.h"

namespace game {

// A moment (ticks) as the date-and-time text of a culture, for the remote
// configuration's fetch logs: "dd.MM.yyyy H:mm:ss" for "ru-RU",
// "M/d/yyyy h:mm:ss AM" for "en-US", "MM/dd/yyyy HH:mm:ss" for the invariant
// culture and "yyyy-MM-dd HH:mm:ss" for any other.
std::string FetchTimeText(std::int64_t ticks, const engine::text::Culture& culture);

}  // namespace game
