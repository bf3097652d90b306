/*
 * Fills the game data from the worksheets in one pass and gathers the problems of every step into
 * one report. A problem in one step does not stop the next.
 */
#include "data/assets/GameData.h"

#include "data/tables/core/TableImport.h"

namespace game {

GameDataReport LoadGameData(GameData& data, const std::filesystem::path& assets) {
    GameDataReport report;
    const std::filesystem::path worksheets = assets / "worksheets";
    const std::filesystem::path registries = worksheets / "registries";
    TableLoadReport tables = data.tables.ImportAll(worksheets);
    report.problems = std::move(tables.problems);
    report.worksheets = std::move(tables.worksheets);
    ImportWorksheetFile(data.sprites, registries / "Sprites.csv", &report.problems);
    for (std::string& problem : data.resources.Import(registries)) report.problems.push_back(std::move(problem));
    // The registry keeps the address of a table inside the same data object, so that object must
    // stay in place while the registry is used.
    data.goodResources.metaCharacterDatabase = &data.tables.metaCharacters;
    for (std::string& problem : data.goodResources.Import(registries)) report.problems.push_back(std::move(problem));
    return report;
}

void AttachSprites(GameData& data, const SpriteResolver& resolve) {
    data.resources.AttachSprites(resolve);
    data.goodResources.AttachSprites(resolve);
}

}  // namespace game
