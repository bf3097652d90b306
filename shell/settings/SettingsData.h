#pragma once

#include "engine/json/Record.h"

#include <string>

namespace game {

// The player's settings: three volumes from 0 to 1 and the language code
// (one of the localization table's language columns). Saved as the main
// save's section "settingsData".
struct SettingsData {
    float globalVolume = 1.0f;
    float soundVolume = 1.0f;
    float musicVolume = 1.0f;
    std::string language = "En";
};

POPPET_RECORD(SettingsData, globalVolume, soundVolume, musicVolume, language)

}  // namespace game
