#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct GameData;
struct GameDataReport;

// What a validation of the game data found.
struct ValidationReport {
    // Every issue, a finished message naming the file and the cell.
    std::vector<std::string> issues;
    // How many worksheets were read.
    int worksheetCount = 0;
    // How long loading the game data took, in milliseconds.
    double loadMilliseconds = 0.0;

    bool Ok() const { return issues.empty(); }
};

// Loads every worksheet of an assets folder as the game does and checks the
// data as a whole: every import problem and broken reference between
// tables; the shape the field relies on (one category per chain, doll ids
// "Doll-{0:00}" by world level, equal nodes only within a chain, enough grid
// cells, a level row per world level); cells the tables read leniently
// (member names, artifact boosters and prices); a skill row for every skill
// type; every god in every god-level row; the registries against the tables
// and the sprite catalogue; the localization worksheet against the keys the
// game builds from ids; and the settings files of "<assets>/config" (each
// present, readable, every field of its record's type and within the values
// the game plays with).
ValidationReport ValidateGameData(const std::filesystem::path& assets);

// The checks above on data already loaded from `assets` (the localization
// worksheet is read from there).
std::vector<std::string> CheckGameData(const GameData& data, const GameDataReport& load,
                                       const std::filesystem::path& assets);

// The checks of the settings files of `assets` alone.
std::vector<std::string> CheckSettingsFiles(const std::filesystem::path& assets);

}  // namespace game
