#pragma once

#include "engine/json/Record.h"

#include <cstdint>

namespace game {

// The skulls owned, the content of the file "Skulls saved data".
struct SkullsData {
    std::int32_t number = 0;
};

POPPET_RECORD(SkullsData, number)

}  // namespace game
