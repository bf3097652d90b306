#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/resources/IAPOfferGoodResources.h"
#include "data/resources/ResourceDatabase.h"
#include "data/resources/SpriteCatalog.h"
#include "data/tables/GameTables.h"

namespace game {

// Every read-only asset of the game that comes from worksheets: the data
// tables, the sprite catalogue and the two asset registries.
struct GameData {
    GameData() = default;
    // The offer pictures registry refers to the gods table beside it.
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    GameTables tables;
    SpriteCatalog sprites;
    ResourceDatabase resources;
    IAPOfferGoodResources goodResources;
};

// What a load of the game data found.
struct GameDataReport {
    // Every problem, each a finished message naming the file and the cell.
    std::vector<std::string> problems;
    // The game-data worksheets as read, by worksheet name.
    std::map<std::string, Worksheet> worksheets;

    bool Ok() const { return problems.empty(); }
};

// Loads the game data from an assets folder: the tables from
// "<assets>/worksheets", the sprite catalogue and the registries from
// "<assets>/worksheets/registries". Whatever cannot be read keeps its
// previous content; every problem is logged and reported. The gods table is
// handed to the offer pictures registry.
GameDataReport LoadGameData(GameData& data, const std::filesystem::path& assets);

// Fills in the picture of every sprite of both registries from its catalogue id.
void AttachSprites(GameData& data, const SpriteResolver& resolve);

}  // namespace game
