#pragma once

#include "engine/json/Record.h"
#include "field/core/SharedRecords.h"
#include "field/world/WorldData.h"

namespace game {

// The field's section of the main save, "rootData".
struct RootData {
    SharedRecord<WorldData> currentWorld;
};

POPPET_RECORD(RootData, currentWorld)

}  // namespace game
