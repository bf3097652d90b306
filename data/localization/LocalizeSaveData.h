#pragma once

#include <string>

#include "engine/json/Record.h"

namespace game {

// One text of the localization in its stored, flattened form.
struct LocalizeSaveData {
    std::string fieldName;
    std::string language;
    std::string value;
};

POPPET_RECORD(LocalizeSaveData, fieldName, language, value)

}  // namespace game
