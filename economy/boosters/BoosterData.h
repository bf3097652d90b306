#pragma once

#include "data/tables/enums/EBoosterType.h"
#include "engine/json/Record.h"
#include "foundation/time/TimerData.h"

#include <optional>
#include <string>

namespace game {

// The saved state of one booster.
struct BoosterData {
    EBoosterType type = EBoosterType::None;
    // The duration in seconds: above 0 a timed booster, 0 or below (-1 by
    // convention) a permanent one.
    float startTime = 0.0f;
    // The strength, read by the parts the booster's kind affects.
    float value = 0.0f;
    // The countdown's saved state; none for a booster not yet added.
    std::optional<TimerData> timerData;
    // The booster's key in the booster service.
    std::string id;
    // The booster ended or was removed.
    bool isRemoved = false;
};

POPPET_RECORD(BoosterData, type, startTime, value, timerData, id, isRemoved)

}  // namespace game
