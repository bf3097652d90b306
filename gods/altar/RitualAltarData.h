#pragma once

#include "data/remote/packs/Good.h"
#include "engine/json/Record.h"
#include "gods/altar/RitualAltarOrder.h"

#include <cstdint>
#include <optional>

namespace game {

// The main save's section "ritualAltarData": the premium flag, the altar's
// goddess, the ritual counts, the next count reward and the two orders.
// A section written before an order or the count reward existed lacks it;
// the altar makes what is missing at load.
struct RitualAltarData {
    bool isPremium = false;
    std::int32_t indexCurrentGodness = 0;
    std::int32_t numberOfCompletedRituals = 0;
    std::int32_t numberOfCompletedRitualsForReward = 0;
    std::optional<Good> rewardForNumberOfRituals;
    std::optional<RitualAltarOrderData> regularOrder;
    std::optional<RitualAltarOrderData> specialOrder;
    std::int32_t numberOfCompletedRegularOrdersInDay = 0;
    // Day of the year (1 to 366, local clock) of that count; -1 in a new record.
    std::int32_t indexOfDayInLastRegularOrder = -1;
};

POPPET_RECORD(RitualAltarData, isPremium, indexCurrentGodness, numberOfCompletedRituals,
              numberOfCompletedRitualsForReward, rewardForNumberOfRituals, regularOrder, specialOrder,
              numberOfCompletedRegularOrdersInDay, indexOfDayInLastRegularOrder)

}  // namespace game
